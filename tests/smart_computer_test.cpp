#include "smart_computer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "card_text.hpp"
#include "game.hpp"
#include "string_source.hpp"

namespace fishbowl {
namespace {

using testing::cards;

// Every number from 1 to 13 but `but`.
std::set<std::int32_t> all_but(std::int32_t but) {
  std::set<std::int32_t> numbers;
  for (std::int32_t n = 1; n <= 13; ++n) {
    if (n != but) numbers.insert(n);
  }
  return numbers;
}

RankFacts& facts(Position& position, Rank rank) {
  return position.person.ranks[rank_index(rank)];
}

// A moment of a game: the computer's hand, and whatever else `set` puts
// into the position.  The deck holds 20 cards unless `set` says otherwise.
struct Moment {
  const char* situation;
  std::string hand;
  std::function<void(Position&)> set;
  std::set<std::int32_t> picks;  // the numbers it may ask for
};

// A person who has kept a run of take-backs going for `asks` asks, the last
// of them taking `count` eights from the computer.
void in_a_run(Position& position, std::uint32_t asks, std::uint8_t count) {
  position.person.runs.quiet = asks;
  position.person.before_last = {Side::COMPUTER, Rank::EIGHT, count};
  position.person.last = {Side::PERSON, Rank::EIGHT, count};
  facts(position, Rank::EIGHT).person_holds = count;
}

TEST(SmartComputer, ChoosesByWhatItKnowsAndHowThePersonPlays) {
  const Moment moments[] = {
      {"it holds three sevens and the person certainly holds the fourth",
       "7H 7D 7S 2C 3C",
       [](Position& p) { facts(p, Rank::SEVEN).person_holds = 1; },
       {7}},
      {"it holds two queens and the person certainly holds the other two",
       "QH QD 2C 3C",
       [](Position& p) { facts(p, Rank::QUEEN).person_holds = 2; },
       {12}},
      {"the person has just said they have no fives: never asked again "
       "before they draw",
       "5H 5D 5S 9C",
       [](Position& p) {
         facts(p, Rank::FIVE).refused = true;
         facts(p, Rank::FIVE).person_lacks = true;
       },
       all_but(5)},
      {"a run: the person has just taken back its eights, so it takes them "
       "back and waits for the person to end the run",
       "2C 3C 4C",
       [](Position& p) { in_a_run(p, 2, 2); },
       {8}},
      {"the first run, at 99 asks: still more patient than a careful "
       "person",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 99, 2);
         p.laid_down[rank_index(Rank::KING)] = true;
       },
       {8}},
      {"the first run, at 100 asks: a stall, ended with the kings it laid "
       "down, which nobody can hand over",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 100, 2);
         p.laid_down[rank_index(Rank::KING)] = true;
       },
       {13}},
      {"a person who once ended a run after 30 asks: taken back at 39",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 39, 2);
         p.person.runs.longest_declined = 30;
         p.laid_down[rank_index(Rank::KING)] = true;
       },
       {8}},
      {"a person who once ended a run after 30 asks: a stall at 40",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 40, 2);
         p.person.runs.longest_declined = 30;
         p.laid_down[rank_index(Rank::KING)] = true;
       },
       {13}},
      {"it holds three sevens, the person one seven and one nine, all "
       "else alike: the seven completes a set",
       "7H 7D 7S 2C",
       [](Position& p) {
         facts(p, Rank::SEVEN).person_holds = 1;
         facts(p, Rank::NINE).person_holds = 1;
       },
       {7}},
      {"it holds three aces and the person the fourth: the ace, named 1",
       "AH AD AS 2C",
       [](Position& p) { facts(p, Rank::ACE).person_holds = 1; },
       {1}},
      {"a stall, and nobody can hand over aces: the aces",
       "2C 3C",
       [](Position& p) {
         p.person.runs.quiet = 100;
         p.laid_down[rank_index(Rank::ACE)] = true;
       },
       {1}},
      {"a person who outlasted the first run and never ended one, nine "
       "asks into a run: no stall yet, and no waiting either",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 9, 2);
         p.person.runs.longest_ended = 100;
         p.laid_down[rank_index(Rank::KING)] = true;
       },
       all_but(13)},
      {"a person who outlasted the first run and never ended one: a stall "
       "after ten asks, ended with the fives they are known to lack",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 10, 2);
         p.person.runs.longest_ended = 100;
         facts(p, Rank::FIVE).person_lacks = true;
       },
       {5}},
      {"a game far longer than any in which players draw: no more "
       "patience, a stall after ten asks",
       "2C 3C 4C",
       [](Position& p) {
         in_a_run(p, 10, 2);
         p.person.computer_asks = 700;
         p.person.runs.longest_declined = 80;
         facts(p, Rank::FIVE).person_lacks = true;
       },
       {5}},
      {"a stall, and it has just asked for sixes in vain: it asks for the "
       "fives the person said earlier they lack, not the sixes again",
       "2C 3C 4C",
       [](Position& p) {
         p.person.runs.quiet = 100;
         p.person.before_last = {Side::COMPUTER, Rank::SIX, 0};
         p.person.last = {Side::PERSON, Rank::TWO, 1};
         for (const Rank rank : {Rank::FIVE, Rank::SIX}) {
           facts(p, rank).refused = true;
           facts(p, rank).person_lacks = true;
         }
       },
       {5}},
      {"a stall with no rank known to be missing: the one not asked for "
       "longest, and of those the one it holds none of",
       "9C 2C",
       [](Position& p) {
         p.person.runs.quiet = 100;
         p.person.computer_asks = 50;
         p.person.asked_at.fill(49);
         p.person.asked_at[rank_index(Rank::NINE)] = 0;
         p.person.asked_at[rank_index(Rank::TEN)] = 0;
       },
       {10}},
  };
  for (const Moment& moment : moments) {
    Position position;
    for (const Card card : cards(moment.hand)) {
      ++position.held[rank_index(card.card_rank)];
    }
    position.deck_size = 20;
    moment.set(position);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random random(seed);
      const std::int32_t pick = choose_ask(position, random);
      EXPECT_TRUE(moment.picks.contains(pick))
          << moment.situation << ": asked for " << pick;
    }
  }
}

// A rank laid down, its own or, where the table shows them, the person's,
// is one nobody can hand over: the surest way to end a stall.
TEST(SmartComputer, EndsAStallWithARankLaidDown) {
  const std::vector<Card> hand = cards("2C 3C");
  const std::vector<Rank> none;
  const std::vector<Rank> kings{Rank::KING};
  const struct {
    const char* whose;
    const std::vector<Rank>& its;
    std::span<const Rank> persons;
    bool kings_gone;
  } tables[] = {
      {"nobody's", none, {}, false},
      {"its own", kings, {}, true},
      {"the person's, shown", none, kings, true},
  };
  for (const auto& table : tables) {
    SmartComputer computer;
    // Fifty cycles of eights taken and taken back.
    for (int i = 0; i < 50; ++i) {
      computer.hear({Side::COMPUTER, Rank::EIGHT, 2});
      computer.hear({Side::PERSON, Rank::EIGHT, 2});
    }
    Random random(3);
    const ComputerView view{hand, table.its, 20, table.persons};
    EXPECT_EQ(computer.choose(view, random) == 13, table.kings_gone)
        << table.whose;
  }
}

// A computer that writes down every ask it chooses.
struct Recording {
  Strategy computer;
  std::string& asks;

  void hear(const Ask& ask) { computer.hear(ask); }
  std::int32_t choose(const ComputerView& view, Random& random) {
    const std::int32_t pick = computer.choose(view, random);
    asks += std::to_string(pick) + ' ';
    return pick;
  }
};

// A seeded game against random answers, with the asks the smart computer
// made in it when its numbers were last tuned: a change to how it weighs
// an ask, or to any of its numbers, shows here first.  When play is meant
// to change, record the new asks here and measure the computer again with
// bench/opponents.
TEST(SmartComputer, PlaysASeededGameAsRecorded) {
  Random answers(11);
  std::string typed;
  for (int i = 0; i < 60; ++i) {
    typed += std::to_string(answers.uniform(1, 13)) + "\n";
  }
  Input in(testing::string_source(typed));
  std::ostringstream out;
  Random random(11);
  std::string asks;
  Game game(Console{in, out}, random,
            Strategy(Recording{smart_strategy(), asks}));
  game.play();  // until the answers run out
  EXPECT_EQ(asks,
            "3 7 2 7 1 1 13 9 13 1 12 3 7 2 6 1 7 11 11 6 7 8 6 9 1 11 11 12 "
            "10 7 1 2 11 12 8 6 4 2 8 5 12 4 13 5 3 5 3 6 9 12 11 7 3 2 5 3 "
            "2 3 2 5 ");
}

}  // namespace
}  // namespace fishbowl
