// The persons judge the computer, so each must read the dialogue right.
// They are fed the game's texts, written out here apart from its code.

#include "persons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "books.hpp"
#include "game.hpp"

namespace fishbowl::bench {
namespace {

const std::string kGreeting =
    "Welcome to the Go Fish Game!\n"
    "----------------------------\n"
    "Working game\n";
const std::string kFishedX = "Computer does not have Xs. Go fish.";

// What the game says when the person's turn comes with `cards` in hand.
std::string turn(const std::string& cards) {
  return "Human's Turn: " + cards +
         " \nYour turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): ";
}

// What the game says first: the greeting and the dealt hand.
std::string deal(const std::string& cards) { return kGreeting + turn(cards); }

// What the game says after an answer: how the person's ask went, the
// computer's turn, and the person's next turn with `cards` in hand.
std::string cycle(const std::string& mine, const std::string& its,
                  const std::string& cards) {
  return mine + "\nComputer's Turn... \n" + its + "\n" + turn(cards);
}

struct Step {
  std::string said;     // since the person's last answer
  std::int32_t answer;  // what the person must type next
};

struct Situation {
  const char* name;
  std::vector<Step> steps;
};

void expect_answers(Person person, const Situation& situation) {
  SCOPED_TRACE(situation.name);
  Random random(1);
  for (const Step& step : situation.steps) {
    ASSERT_EQ(person(seen_in(step.said), random), step.answer) << step.said;
  }
}

// The person takes back the sevens and the computer takes them again,
// cycle after cycle with nothing drawn; `answer` to each.
std::vector<Step> stalled(int cycles, std::int32_t answer) {
  return std::vector<Step>(
      static_cast<std::size_t>(cycles),
      {cycle("Computer has 7s.", "Human has 7s.", "5H 5D 5S 2C 3C 8D"),
       answer});
}

TEST(Expert, AsksAsItsBooksSay) {
  const std::string hand = "7H 7D 2C 3C 4C 5C 9C";
  std::vector<Step> stall = {
      {deal("7H 7D 5H 5D 5S 2C 3C"), 0},
      {cycle(kFishedX, "Human has 7s.", "5H 5D 5S 2C 3C 8D"), 7}};
  // Nothing is drawn from here on: take-backs stop after forty cycles.
  for (const Step& step : stalled(39, 7)) stall.push_back(step);
  for (const Step& step : stalled(1, 0)) stall.push_back(step);
  // Its fish brings the fourth seven, while the computer holds three for
  // certain (the take-back of the fives would come first, by number).
  stall.push_back({cycle(kFishedX, "Human has 5s.", "2C 3C 8D 7C"), 7});

  const Situation situations[] = {
      {"fishes with 0 while it knows nothing", {{deal(hand), 0}}},
      {"takes back what the computer took",
       {{deal(hand), 0},
        {cycle(kFishedX, "Human has 7s.", "2C 3C 4C 5C 9C 8D"), 7}}},
      {"takes back a rank the computer asked for, as the rule says it holds",
       {{deal(hand), 0},
        {cycle(kFishedX, "Human does not have Js. Computer goes fish.",
               hand + " 8D"),
         11}}},
      {"knows the computer lacks a rank until it draws",
       {{deal(hand), 0},
        {cycle(kFishedX, "Human does not have Js. Computer goes fish.",
               hand + " 8D"),
         11},
        // It asked for jacks before its draw, holding none.
        {cycle("Computer does not have Js. Go fish.",
               "Human does not have Js. Computer goes fish.", hand + " 8D 10H"),
         0},
        {cycle(kFishedX, "Human does not have Js. Computer goes fish.",
               hand + " 8D 10H 6S"),
         11}}},
      {"completes a set for certain, and fishes after forty quiet cycles",
       stall},
  };
  for (const Situation& situation : situations) {
    expect_answers(expert_person(), situation);
  }
}

TEST(HumanLike, AsksForWhatTheComputerAskedForOnceItHoldsSome) {
  const std::string hand = "2C 2D 2H 5S 6S 8C KD";
  const std::string fished = "Computer does not have 2s. Go fish.";
  const auto asked = [](const std::string& rank) {
    return "Human does not have " + rank + "s. Computer goes fish.";
  };
  const Lapses steady{0, 0};
  const Situation situations[] = {
      {"a rank asked for, once held; the latest first",
       {{deal(hand), 2},
        {cycle(fished, asked("9"), hand + " 3C"), 2},
        {cycle(fished, asked("J"), hand + " 3C 9H"), 9},
        {cycle("Computer does not have 9s. Go fish.", asked("Q"),
               hand + " 3C 9H JD"),
         11}}},
      {"a rank taken from it, once held again",
       {{deal(hand), 2},
        {cycle(fished, "Human has 5s.", "2C 2D 2H 6S 8C KD 3C"), 2},
        {cycle(fished, asked("9"), "2C 2D 2H 6S 8C KD 3C 5H"), 5}}},
      {"only the last three asks",
       {{deal(hand), 2},
        {cycle(fished, asked("9"), hand + " 3C"), 2},
        {cycle(fished, asked("J"), hand + " 3C 4C"), 2},
        {cycle(fished, asked("Q"), hand + " 3C 4C 4D"), 2},
        {cycle(fished, asked("A"), hand + " 3C 4C 4D 9H"), 2}}},
  };
  for (const Situation& situation : situations) {
    expect_answers(human_like_person(Ties::LOWEST, steady), situation);
  }
  // One that forgets at once never asks for a rank it remembered.
  expect_answers(human_like_person(Ties::LOWEST, Lapses{100, 0}),
                 {"forgets",
                  {situations[0].steps[0],
                   situations[0].steps[1],
                   {situations[0].steps[2].said, 2}}});
}

TEST(HumanLike, SlipsToAnotherRankItHolds) {
  const Seen seen = seen_in(deal("2C 2D 2H 5C 5D 9S 9H"));
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const std::int32_t answer =
        human_like_person(Ties::LOWEST, Lapses{0, 100})(seen, random);
    EXPECT_TRUE(answer == 5 || answer == 9) << answer;
  }
}

TEST(Ties, RandomTiesReachEveryRankHeldMost) {
  const Seen seen = seen_in(deal("2C 2D 5C 5D 9S 9H KD"));
  std::set<std::int32_t> answers;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    answers.insert(most_person(Ties::RANDOM)(seen, random));
  }
  EXPECT_EQ(answers, (std::set<std::int32_t>{2, 5, 9}));
}

TEST(Books, CountTheDeckAndWhatItLeavesTheComputer) {
  Books books(Books::Trust::DIALOGUE);
  std::string hand = "2H 2D 2S 3H 3D 3S 4H";
  books.read(seen_in(deal(hand)));
  EXPECT_EQ(books.deck(), 38);
  // Both draw at every cycle; the person's draws make threes of two to
  // nine and a single ten.
  const std::vector<std::string> draws = {"4D", "4S", "5H", "5D", "5S", "6H",
                                          "6D", "6S", "7H", "7D", "7S", "8H",
                                          "8D", "8S", "9H", "9D", "9S", "10H"};
  for (const std::string& card : draws) {
    EXPECT_EQ(books.fewest_held(11), 0) << "deck " << books.deck();
    books.asked(0);
    hand += " " + card;
    books.read(seen_in(
        cycle(kFishedX, "Human does not have As. Computer goes fish.", hand)));
  }
  EXPECT_EQ(books.deck(), 2);
  EXPECT_EQ(books.quiet_cycles(), 0);
  // Of the 27 cards the person has not seen, the deck holds two: so the
  // computer holds all but two of each rank, unless it laid it down.
  EXPECT_EQ(books.fewest_held(11), 2);
  EXPECT_TRUE(books.may_hold(11, Books::kAllFour));
  EXPECT_EQ(books.fewest_held(10), 1);
  EXPECT_EQ(books.fewest_held(9), 0);
}

TEST(Books, KnowWhatTheComputerLacksUntilItDraws) {
  Books books(Books::Trust::DIALOGUE);
  books.read(seen_in(deal("7H 2C 3C 4C 5C 9C 10C")));
  books.asked(7);
  books.read(seen_in(cycle("Computer does not have 7s. Go fish.",
                           "Human has 2s.", "7H 3C 4C 5C 9C 10C 8D")));
  EXPECT_TRUE(books.lacks(7));
  EXPECT_TRUE(books.may_hold(2, 1));
  EXPECT_FALSE(books.may_hold(2, 0));
  books.asked(2);
  books.read(seen_in(
      cycle("Computer has 2s.", "Human has 3s.", "7H 4C 5C 9C 10C 8D 2C")));
  EXPECT_TRUE(books.lacks(7));
  EXPECT_TRUE(books.lacks(2));
  EXPECT_EQ(books.quiet_cycles(), 1);
  books.asked(0);
  books.read(
      seen_in(cycle(kFishedX, "Human does not have Qs. Computer goes fish.",
                    "7H 4C 5C 9C 10C 8D 2C JS")));
  EXPECT_FALSE(books.lacks(7));
  EXPECT_TRUE(books.may_hold(7, 1));
  EXPECT_FALSE(books.may_hold(7, 2));
  EXPECT_EQ(books.deck(), 35);
}

// Returns the cards of `rank` in `hand`.
int of(const std::vector<Card>& hand, Rank rank) {
  return static_cast<int>(
      std::count_if(hand.begin(), hand.end(),
                    [rank](Card card) { return card.card_rank == rank; }));
}

// Expects `books` to allow what `game` holds, and returns whether they do.
bool allow(const Books& books, const Game& game) {
  EXPECT_EQ(books.deck(), static_cast<int>(game.deck().size()));
  for (std::int32_t n = 1; n <= 13; ++n) {
    const Rank rank = number_to_rank(n);
    const auto& laid = game.computer().laid_down();
    const int count = std::find(laid.begin(), laid.end(), rank) != laid.end()
                          ? Books::kAllFour
                          : of(game.computer().hand(), rank);
    EXPECT_TRUE(books.may_hold(n, count)) << "rank " << n << ": " << count;
    EXPECT_EQ(books.held(n), of(game.human().hand(), rank)) << "rank " << n;
  }
  return !::testing::Test::HasFailure();
}

// Books that trust only the dialogue never rule out what the game holds:
// checked at every answer of seeded games in which the person takes back
// what its books show, or asks at random.
TEST(Books, NeverRuleOutWhatTheGameHolds) {
  for (const bool smart : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE(::testing::Message() << (smart ? "smart" : "random")
                                        << " computer, seed " << seed);
      std::ostringstream said;
      Books books(Books::Trust::DIALOGUE);
      Random person_random(seed);
      const Game* game = nullptr;
      int answers = 0;
      Input in([&](std::span<char> block) -> std::size_t {
        books.read(seen_in(said.str()));
        said.str("");
        if (++answers > 300 || !allow(books, *game)) return 0;
        std::int32_t ask = person_random.uniform(0, 14);
        for (std::int32_t n = 1; n <= 13 && ask % 2 == 0; ++n) {
          if (books.fewest_held(n) > 0) ask = n;
        }
        books.asked(ask);
        const std::string answer = std::to_string(ask) + "\n";
        return answer.copy(block.data(), block.size());
      });
      Random random(seed);
      Game played(Console{in, said}, random,
                  smart ? smart_strategy() : random_strategy());
      game = &played;
      played.play();  // may stop when the answers run out
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace fishbowl::bench
