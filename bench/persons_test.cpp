// The persons judge the computer, so each must read the dialogue right.
// They are fed the game's texts, written out apart from its code.

#include "persons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "books.hpp"
#include "game.hpp"
#include "monte_carlo.hpp"
#include "said.hpp"

namespace fishbowl::bench {
namespace {

using testing::cycle;
using testing::deal;
using testing::expect_answers;
using testing::kFishedX;
using testing::kGreeting;
using testing::Situation;
using testing::stalled;
using testing::Step;
using testing::turn;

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

// What a verbose table says from the person's first answer to its second,
// as the game's own test has it word for word, with a line the reader does
// not know put among them: the person takes the sevens and lays them down,
// and the computer fishes and lays down nines.
const std::string kVerboseCycle =
    "Computer has 7s.\n"
    "Human lays down 7s.\n"
    "Computer's Turn... \n"
    "Human does not have 9s. Computer goes fish.\n"
    "Computer lays down 9s.\n"
    "Game number 7, Round: 2\n"
    "Round: 2, Human Score: 1, Computer Score: 1, Computer's cards: 3, "
    "Deck: 2\n"
    "Human's Turn: AH AD AC 10C \n"
    "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): ";

TEST(Dialogue, ReadsWhatAVerboseTableShows) {
  const Seen seen = seen_in(kVerboseCycle);
  EXPECT_EQ(seen.held(1), 3);
  EXPECT_EQ(seen.held(10), 1);
  EXPECT_EQ(seen.held(7), 0);
  ASSERT_TRUE(seen.table.has_value());
  EXPECT_EQ(seen.table->human_score, 1);
  EXPECT_EQ(seen.table->computer_score, 1);
  EXPECT_EQ(seen.table->computer_cards, 3);
  EXPECT_EQ(seen.table->deck, 2);
  EXPECT_EQ(seen.drawn, 0);
  EXPECT_EQ(seen.person_laid_down, std::vector<std::int32_t>{7});
  EXPECT_EQ(seen.computer_laid_down, std::vector<std::int32_t>{9});
  EXPECT_EQ(computer_asked(seen), 9);
  EXPECT_EQ(taken(seen), 0);
  // Every line but the hand is kept, the unknown one too.
  EXPECT_EQ(seen.lines.size(), 8U);

  const Seen fished = seen_in(
      "Computer does not have As. Go fish.\nHuman draws AS.\n"
      "Human lays down As.\nComputer's Turn... \nHuman has 10s.\n"
      "Round: 3, Human Score: 2, Computer Score: 1, Computer's cards: 4, "
      "Deck: 1\n"
      "Human's Turn: \n");
  EXPECT_EQ(fished.drawn, 1);
  EXPECT_EQ(fished.person_laid_down, std::vector<std::int32_t>{1});
  EXPECT_EQ(taken(fished), 10);
  EXPECT_EQ(fished.table->deck, 1);

  // A plain table shows none of it, and the report at the end of a game
  // is no table line.
  const Seen plain =
      seen_in(cycle("Computer has 7s.", "Human has 9s.", "AH 10C") +
              "\nHuman Score: 2\nComputer Score: 1\n");
  EXPECT_FALSE(plain.table.has_value());
  EXPECT_TRUE(plain.person_laid_down.empty());
  EXPECT_TRUE(plain.computer_laid_down.empty());
  EXPECT_EQ(plain.drawn, 0);
}

TEST(Expert, EndsARunOfTakeBacksAfterItsPatience) {
  const std::vector<Step> start = {
      {deal("7H 7D 5H 5D 5S 2C 3C"), 0},
      {cycle(kFishedX, "Human has 7s.", "5H 5D 5S 2C 3C 8D"), 7}};
  for (const int patience : {3, 10, 80}) {
    std::vector<Step> steps = start;
    for (const Step& step : stalled(patience - 1, 7)) steps.push_back(step);
    for (const Step& step : stalled(1, 0)) steps.push_back(step);
    expect_answers(expert_person(patience), {"breaks", steps});
  }
  std::vector<Step> steps = start;
  for (const Step& step : stalled(500, 7)) steps.push_back(step);
  expect_answers(expert_person(kNeverBreaks), {"never breaks", steps});
}

// Fishes from "7H 7D 5H 5D 5S 8D 3C" at the deal, where it knows nothing,
// and again from "5H 5D 5S 2C 3C 8D" once its five cycles of taking back
// the sevens have passed with nothing drawn.
TEST(Expert, FishesWithItsBait) {
  struct Case {
    const char* name;
    Bait bait;
    std::int32_t at_the_deal;
    std::int32_t out_of_patience;
  };
  const Case cases[] = {
      {"with 0", Bait::NONE, 0, 0},
      {"with the rank held most", Bait::MOST_HELD, 5, 5},
      {"with the lowest of the ranks held fewest, none of those it lacks",
       Bait::FEWEST_HELD, 3, 2},
  };
  for (const Case& c : cases) {
    const std::string fished =
        c.at_the_deal == 0 ? kFishedX
                           : "Computer does not have " +
                                 std::to_string(c.at_the_deal) + "s. Go fish.";
    std::vector<Step> steps = {
        {deal("7H 7D 5H 5D 5S 8D 3C"), c.at_the_deal},
        {cycle(fished, "Human has 7s.", "5H 5D 5S 2C 3C 8D"), 7}};
    for (const Step& step : stalled(4, 7)) steps.push_back(step);
    // One answer past the patience: the stall's dialogue, which has the
    // sevens asked for, cannot follow a fish.
    for (const Step& step : stalled(1, c.out_of_patience)) {
      steps.push_back(step);
    }
    expect_answers(expert_person(5, c.bait), {c.name, steps});
  }

  std::set<std::int32_t> any;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    any.insert(expert_person(5, Bait::ANY_HELD)(
        seen_in(deal("7H 7D 5H 5D 5S 8D 3C")), random));
  }
  EXPECT_EQ(any, (std::set<std::int32_t>{3, 5, 7, 8}));
}

// A patience drawn from 2 to 6 ends each run of take-backs of a game at
// the same cycle of that range, each length coming of some seed: the
// computer takes the sevens at once, and again after the fish that ends
// the first run.
TEST(Expert, DrawsItsPatienceForEachGame) {
  const std::string first = "5H 5D 5S 2C 3C 8D";
  const std::string second = first + " 9H";
  std::set<int> patiences;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    Person person = expert_person(Patience{2, 6});
    Random random(seed);
    const auto answer = [&](const std::string& said) {
      return person(seen_in(said), random);
    };
    // Returns the cycles of taking back, with nothing drawn, until the
    // person fishes, holding `hand`.
    const auto run = [&](const std::string& hand) {
      int cycles = 1;
      while (cycles < 10 &&
             answer(cycle("Computer has 7s.", "Human has 7s.", hand)) == 7) {
        ++cycles;
      }
      return cycles;
    };
    ASSERT_EQ(answer(deal("7H 7D 5H 5D 5S 2C 3C")), 0);
    ASSERT_EQ(answer(cycle(kFishedX, "Human has 7s.", first)), 7);
    const int patience = run(first);
    ASSERT_EQ(
        answer(cycle(kFishedX, "Human does not have Ks. Computer goes fish.",
                     second)),
        7);
    EXPECT_EQ(run(second), patience);
    EXPECT_GE(patience, 2);
    EXPECT_LE(patience, 6);
    patiences.insert(patience);
  }
  EXPECT_EQ(patiences, (std::set<int>{2, 3, 4, 5, 6}));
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

// Plays a seeded game against the random or the smart computer at the
// table `verbosity` says, in which `answer` gives each of the person's
// answers, or nothing to stop, from what the person sees and the game as
// it stands.
template <typename Answer>
void play(std::uint64_t seed, bool smart, Verbosity verbosity, Answer answer) {
  std::ostringstream said;
  const Game* game = nullptr;
  Input in([&](std::span<char> block) -> std::size_t {
    const Seen seen = seen_in(said.str());
    said.str("");
    const std::optional<std::int32_t> ask = answer(seen, *game);
    if (!ask) return 0;
    const std::string line = std::to_string(*ask) + "\n";
    return line.copy(block.data(), block.size());
  });
  Random random(seed);
  Game played(Console{in, said}, random,
              smart ? smart_strategy() : random_strategy(), verbosity);
  game = &played;
  played.play();  // may stop when the answers run out
}

// Books that trust only the dialogue never rule out what the game holds:
// checked at every answer of seeded games, at both tables, in which the
// person takes back what its books show, or asks at random.
TEST(Books, NeverRuleOutWhatTheGameHolds) {
  for (const Verbosity verbosity : {Verbosity::PLAIN, Verbosity::VERBOSE}) {
    for (const bool smart : {false, true}) {
      for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(::testing::Message()
                     << (smart ? "smart" : "random") << " computer, seed "
                     << seed << ", verbose "
                     << (verbosity == Verbosity::VERBOSE));
        Books books(Books::Trust::DIALOGUE);
        Random person_random(seed);
        int answers = 0;
        int tables = 0;  // status lines read, each as the game stands
        play(seed, smart, verbosity,
             [&](const Seen& seen,
                 const Game& game) -> std::optional<std::int32_t> {
               if (seen.table) {
                 ++tables;
                 EXPECT_EQ(seen.table->deck,
                           static_cast<int>(game.deck().size()));
                 EXPECT_EQ(seen.table->computer_cards,
                           static_cast<int>(game.computer().hand().size()));
                 EXPECT_EQ(seen.table->human_score,
                           static_cast<int>(game.human_score()));
                 EXPECT_EQ(seen.table->computer_score,
                           static_cast<int>(game.computer_score()));
               }
               books.read(seen);
               if (++answers > 300 || !allow(books, game)) return std::nullopt;
               std::int32_t ask = person_random.uniform(0, 14);
               for (std::int32_t n = 1; n <= 13 && ask % 2 == 0; ++n) {
                 if (books.fewest_held(n) > 0) ask = n;
               }
               books.asked(ask);
               return ask;
             });
        EXPECT_EQ(tables > 0, verbosity == Verbosity::VERBOSE);
        EXPECT_EQ(books.restarts(), 0);
        if (HasFailure()) return;
      }
    }
  }
}

// What a verbose table shows of the computer's sets pins down where a
// rank's four cards are: the sevens the person took are laid down, the
// computer fishes and lays down nines, and so it holds no other set.  At a
// plain table it might have laid down any rank it could have held four of.
TEST(Books, TakeInTheSetsAVerboseTableShows) {
  const std::string deal_line =
      "Round: 1, Human Score: 0, Computer Score: 0, Computer's cards: 7, "
      "Deck: 38\n";
  const std::string hand = "AH AD AC 10C";
  const std::string mine = "Computer has 7s.";
  const std::string its = "Human does not have 9s. Computer goes fish.";
  Books verbose(Books::Trust::DIALOGUE);
  verbose.read(seen_in(kGreeting + deal_line + turn("AH AD AC 7H 7D 7S 10C")));
  verbose.asked(7);
  verbose.read(seen_in(mine + "\nHuman lays down 7s.\nComputer's Turn... \n" +
                       its +
                       "\nComputer lays down 9s.\nRound: 2, Human Score: "
                       "1, Computer Score: 1, Computer's cards: 3, Deck: "
                       "37\n" +
                       turn(hand)));
  Books plain(Books::Trust::DIALOGUE);
  plain.read(seen_in(deal("AH AD AC 7H 7D 7S 10C")));
  plain.asked(7);
  plain.read(seen_in(cycle(mine, its, hand)));

  EXPECT_TRUE(verbose.laid_down(7));
  for (int count = 0; count < Books::kAllFour; ++count) {
    EXPECT_FALSE(verbose.may_hold(9, count)) << count;
    EXPECT_TRUE(plain.may_hold(9, count)) << count;
  }
  EXPECT_TRUE(verbose.may_hold(9, Books::kAllFour));
  EXPECT_FALSE(verbose.may_hold(2, Books::kAllFour));
  EXPECT_TRUE(plain.may_hold(2, Books::kAllFour));
}

// Reads `said` into `books`, after the person's ask `asked`.
void enter(Books& books, std::int32_t asked, const std::string& said) {
  books.asked(asked);
  books.read(seen_in(said));
}

// The computer takes three sevens; the person fishes the fourth: so the
// computer holds exactly three, and the set is the person's for the
// asking, whatever the imagined deals.
TEST(MonteCarlo, CompletesASetForCertain) {
  const std::string dealt = deal("7H 7D 7S 2C 3C 4C 5C");
  const std::string taken = cycle(kFishedX, "Human has 7s.", "2C 3C 4C 5C 8D");
  const std::string fourth =
      cycle(kFishedX, "Human does not have Js. Computer goes fish.",
            "2C 3C 4C 5C 8D 7C");
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Books books(Books::Trust::ASKS_SHOW_A_CARD);
    books.read(seen_in(dealt));
    enter(books, 0, taken);
    enter(books, 0, fourth);
    Random random(seed);
    EXPECT_EQ(weighed_ask(books, Replies(), 16, random), 7) << seed;
  }
  // So does one whose patience has run out before it asks at all.
  expect_answers(monte_carlo_person(0),
                 {"no patience", {{dealt, 0}, {taken, 0}, {fourth, 7}}});
}

// Takes back the sevens the computer took, as the expert does, cycle
// after cycle with nothing drawn, and ends the run with 0 once its
// patience has passed; unless told a patience, it goes on (fifty cycles
// here).
TEST(MonteCarlo, EndsARunOfTakeBacksAfterItsPatience) {
  for (const int patience : {2, 10, kNeverBreaks}) {
    SCOPED_TRACE(patience);
    Person person = monte_carlo_person(patience);
    Random random(1);
    person(seen_in(deal("7H 7D 5H 5D 5S 2C 3C")), random);  // it fishes
    EXPECT_EQ(
        person(seen_in(cycle(kFishedX, "Human has 7s.", "5H 5D 5S 2C 3C 8D")),
               random),
        7);
    const std::vector<Step> stall = stalled(std::min(patience, 50), 7);
    for (std::size_t quiet = 1; quiet <= stall.size(); ++quiet) {
      const std::int32_t answer =
          person(seen_in(stall[quiet - 1].said), random);
      EXPECT_EQ(answer, static_cast<int>(quiet) < patience ? 7 : 0) << quiet;
    }
  }
}

TEST(MonteCarlo, LearnsHowOftenTheComputerAsksBack) {
  Replies replies;
  EXPECT_DOUBLE_EQ(replies.ask_back(), 0.5);
  for (int i = 0; i < 3; ++i) replies.heard(true, true);
  replies.heard(false, true);  // nothing was shown to ask back
  EXPECT_DOUBLE_EQ(replies.ask_back(), 0.8);
  replies.heard(true, false);
  EXPECT_DOUBLE_EQ(replies.ask_back(), 4.0 / 6);
}

// At the deal the person holds three sevens; the fourth is among the 45
// cards it cannot see, seven of them the computer's.  A fair deal gives
// the computer that seven 7 times in 45.
TEST(MonteCarlo, ImaginesDealsAsAFairDealMakesThem) {
  Books books(Books::Trust::DIALOGUE);
  books.read(seen_in(deal("7H 7D 7S 2C 3C 4C 5C")));
  const Imagined ways(books);
  Random random(1);
  constexpr int kDraws = 4500;
  int sevens = 0;
  for (int i = 0; i < kDraws; ++i) {
    const Unseen unseen = ways.draw(random);
    sevens += unseen.computer[7];
    int deck = 0;
    for (const int count : unseen.deck) deck += count;
    ASSERT_EQ(deck, 38);
  }
  // 700 expected; the bound is four standard deviations, about 24 each.
  EXPECT_NEAR(sevens, kDraws * 7 / 45, 100);
}

// Every imagined deal is one the books allow, with the deck they count,
// at every answer of seeded games at both tables; and the person who
// weighs its asks on them never asks for a rank it has laid down.
TEST(MonteCarlo, ImaginesOnlyWhatTheBooksAllow) {
  for (const Verbosity verbosity : {Verbosity::PLAIN, Verbosity::VERBOSE}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed);
      Books books(Books::Trust::ASKS_SHOW_A_CARD);
      Person person = monte_carlo_person();
      Random random(seed);
      int answers = 0;
      play(seed, seed % 2 == 0, verbosity,
           [&](const Seen& seen,
               const Game& game) -> std::optional<std::int32_t> {
             books.read(seen);
             const Unseen unseen = Imagined(books).draw(random);
             int deck = 0;
             for (std::int32_t n = 1; n <= 13; ++n) {
               const auto at = static_cast<std::size_t>(n);
               EXPECT_TRUE(books.may_hold(n, unseen.computer[at])) << n;
               EXPECT_EQ(unseen.computer[at] + unseen.deck[at],
                         books.laid_down(n) ? 0 : 4 - books.held(n));
               deck += unseen.deck[at];
             }
             EXPECT_EQ(deck, books.deck());
             const std::int32_t ask = person(seen, random);
             const auto& laid = game.human().laid_down();
             EXPECT_EQ(
                 std::count(laid.begin(), laid.end(), number_to_rank(ask)), 0)
                 << ask;
             books.asked(ask);
             if (++answers > 300 || HasFailure()) return std::nullopt;
             return ask;
           });
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace fishbowl::bench
