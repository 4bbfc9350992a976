#include "computer/smart_computer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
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

// A person who has shown `times` times whether they take back at once
// what the computer took, always or never.
void takes_back(Position& position, bool always, int times = 20) {
  for (int i = 0; i < times; ++i) position.person.habits.takes_back.saw(always);
}

// A person who has always asked for what they saw the computer hold,
// `times` times.
void asks_for_what_they_see(Position& position, int times = 100) {
  for (int i = 0; i < times; ++i) position.person.habits.asks_shown.saw(true);
}

// A person who has asked `times` times, when they neither took back nor
// asked for what they saw, for a rank of their own, or always for none.
void asks_own_ranks(Position& position, bool always, int times = 1000) {
  for (int i = 0; i < times; ++i) position.person.habits.asks_own.saw(always);
}

// A moment near the end of a game: every set is laid down but those of
// `ranks`.
void only_in_play(Position& position, std::initializer_list<Rank> ranks) {
  position.out_of_play.fill(true);
  position.askable.fill(false);
  for (const Rank rank : ranks) {
    position.out_of_play[rank_index(rank)] = false;
    position.askable[rank_index(rank)] = true;
  }
}

// A moment near the end of a game: twos to sevens and queens are in
// play, and six cards are left in the deck, so that the person holds
// twenty of the 26 a computer that holds two cannot see.
void twenty_of_twenty_six(Position& position) {
  only_in_play(position, {Rank::TWO, Rank::THREE, Rank::FOUR, Rank::FIVE,
                          Rank::SIX, Rank::SEVEN, Rank::QUEEN});
  position.deck_size = 6;
}

// A moment of a plain game with the computer's kings laid down and 27
// cards in the deck, so that the person holds twenty: exactly one of each
// rank of `ones` and two of each other but kings, unless the moment says
// otherwise.
void holds_twenty_but_kings(Position& position,
                            std::initializer_list<Rank> ones) {
  for (std::size_t r = 0; r < kRanks; ++r) {
    position.person.ranks[r].counts = 0b00100;
  }
  for (const Rank rank : ones) facts(position, rank).counts = 0b00010;
  facts(position, Rank::KING).counts = 0b00001;
  position.out_of_play[rank_index(Rank::KING)] = true;
  position.deck_size = 27;
}

// A moment of a game: the computer's hand, and whatever else `set` puts
// into the position.  The deck holds 20 cards, and every rank is in play,
// unless `set` says otherwise.
struct Moment {
  const char* situation;
  std::string hand;
  std::function<void(Position&)> set;
  std::set<std::int32_t> picks;  // the numbers it may ask for
};

TEST(SmartComputer, ChoosesByWhatItKnowsAndHowThePersonPlays) {
  const Moment moments[] = {
      {"it holds three sevens and the person exactly the fourth",
       "7H 7D 7S 2C 3C",
       [](Position& p) { facts(p, Rank::SEVEN).counts = 0b00010; },
       {7}},
      {"it holds two queens and the person exactly the other two",
       "QH QD 2C 3C",
       [](Position& p) { facts(p, Rank::QUEEN).counts = 0b00100; },
       {12}},
      {"it holds three aces and the person the fourth: the ace, named 1",
       "AH AD AS 2C",
       [](Position& p) { facts(p, Rank::ACE).counts = 0b00010; },
       {1}},
      {"the person has just said they have no fives, and has not drawn "
       "since, taking the computer's last two to complete their set: fives "
       "would be a sure draw that shows nothing, yet it asks for its nines, "
       "never again for fives before they draw",
       "9C 9D 9S",
       [](Position& p) {
         only_in_play(p, {Rank::FIVE, Rank::NINE});
         facts(p, Rank::FIVE).counts = 0b00001;
         facts(p, Rank::FIVE).refused = true;
         facts(p, Rank::NINE).counts = 0b00001;
         p.person.before_last = {Side::COMPUTER, Rank::FIVE, 0};
         p.person.last = {Side::PERSON, Rank::TWO, 1};
         p.deck_size = 5;  // the last nine and the fives
       },
       {9}},
      {"a person who never takes back holds exactly three eights, which "
       "the computer holds none of: it takes them",
       "2C 3C",
       [](Position& p) {
         takes_back(p, false);
         facts(p, Rank::EIGHT).counts = 0b01000;
       },
       {8}},
      {"a person who always takes back holds exactly three eights: taking "
       "them only starts a run nobody wins, so it does not",
       "2C 3C",
       [](Position& p) {
         takes_back(p, true, 200);
         facts(p, Rank::EIGHT).counts = 0b01000;
       },
       all_but(8)},
      {"a person who has taken back everything for a thousand asks holds "
       "exactly two eights, which the computer holds none of, and no four: "
       "taking the eights would only be waiting, worth nothing, so it asks "
       "for its fours, though that shows them to a person who asks for "
       "what they see",
       "4C 4D 4S",
       [](Position& p) {
         takes_back(p, true, 1000);
         asks_for_what_they_see(p);
         only_in_play(p, {Rank::FOUR, Rank::EIGHT});
         facts(p, Rank::FOUR).counts = 0b00001;
         facts(p, Rank::EIGHT).counts = 0b00100;
         p.deck_size = 3;  // the last four and two eights
       },
       {4}},
      {"a person who takes everything back, and else fishes with no rank, "
       "holds exactly one nine to the computer's two: taking it only lends "
       "it, and costs both its own nines when the person takes it back, so "
       "it asks for its fours, though that shows them to a person who asks "
       "for what they see",
       "9C 9D 4C 4D",
       [](Position& p) {
         takes_back(p, true, 200);
         asks_for_what_they_see(p);
         asks_own_ranks(p, false);
         only_in_play(p, {Rank::FOUR, Rank::NINE});
         facts(p, Rank::FOUR).counts = 0b00001;
         facts(p, Rank::NINE).counts = 0b00010;
         p.deck_size = 3;  // the last nine and two fours
       },
       {4}},
      {"near the end, with seven ranks in play, the person holds twenty of "
       "the twenty-six cards it cannot see: one who asks for ranks of their "
       "own would soon find its two queens, so it asks for them, and more "
       "often than not completes the set",
       "QH QD",
       [](Position& p) {
         asks_own_ranks(p, true);
         twenty_of_twenty_six(p);
       },
       {12}},
      {"the same against a person who else fishes with no rank: the queens "
       "are safe, and it fishes with a rank it holds none of",
       "QH QD",
       [](Position& p) {
         asks_own_ranks(p, false);
         twenty_of_twenty_six(p);
       },
       {2, 3, 4, 5, 6, 7}},
      {"the person certainly has all four jacks, and only nines are left: "
       "jacks would be a sure draw that shows nothing, yet it asks for its "
       "nines",
       "9C 9D 9S",
       [](Position& p) {
         only_in_play(p, {Rank::NINE});
         facts(p, Rank::JACK).counts = 0b10000;
         facts(p, Rank::NINE).counts = 0b00001;
         p.deck_size = 1;  // the last nine
       },
       {9}},
      {"at a plain table, against a person who takes everything back, "
       "every rank they hold is a run, and it knows how many of each they "
       "hold: it fishes with the kings it laid down, which the person "
       "cannot tell",
       "2C",
       [](Position& p) {
         takes_back(p, true, 200);
         holds_twenty_but_kings(
             p, {Rank::THREE, Rank::FOUR, Rank::FIVE, Rank::SIX});
       },
       {13}},
      {"the same, but it cannot tell whether they hold one eight and two "
       "nines or two eights and one nine: taking either, though they take "
       "it straight back, tells it",
       "2C",
       [](Position& p) {
         takes_back(p, true, 200);
         holds_twenty_but_kings(p, {Rank::THREE, Rank::FOUR, Rank::FIVE});
         facts(p, Rank::EIGHT).counts = 0b00110;
         facts(p, Rank::NINE).counts = 0b00110;
       },
       {8, 9}},
  };
  for (const Moment& moment : moments) {
    Position position;
    for (const Card card : cards(moment.hand)) {
      ++position.held[rank_index(card.card_rank)];
    }
    position.askable.fill(true);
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

// Which ranks the computer may ask for without looking foolish, as the
// table shows the sets laid down.
TEST(SmartComputer, AsksOnlyForRanksInPlayOrItsOwnSetsUnseen) {
  const std::vector<Card> hand = cards("2C 3C");
  const std::vector<Rank> kings{Rank::KING};
  const std::vector<Rank> queens{Rank::QUEEN};
  const std::vector<Rank> none;
  const std::size_t king = rank_index(Rank::KING);
  const std::size_t queen = rank_index(Rank::QUEEN);
  const struct {
    const char* table;
    bool sets_shown;
    std::uint8_t kings_shown;  // cards of them the person saw go
    bool kings_askable;
  } tables[] = {
      {"a plain table: the person cannot see its kings laid down", false, 3,
       true},
      {"a plain table, where the person saw all four kings go to it", false, 4,
       false},
      {"a verbose table", true, 1, false},
  };
  for (const auto& table : tables) {
    PersonModel person;
    person.ranks[king].shown = table.kings_shown;
    const Position position = position_of(
        ComputerView{hand, kings, 20,
                     table.sets_shown ? std::span<const Rank>(queens)
                                      : std::span<const Rank>(),
                     table.sets_shown},
        person);
    EXPECT_TRUE(position.out_of_play[king]) << table.table;
    EXPECT_EQ(position.askable[king], table.kings_askable) << table.table;
    // The person's queens, laid down where the table shows them.
    EXPECT_EQ(position.out_of_play[queen], table.sets_shown) << table.table;
    EXPECT_EQ(position.askable[queen], !table.sets_shown) << table.table;
  }
  // A rank the asks prove complete in the person's hand or laid down.
  PersonModel person;
  person.ranks[queen].counts = 0b10000;
  const Position position = position_of(ComputerView{hand, none, 20}, person);
  EXPECT_TRUE(position.out_of_play[queen]);
  EXPECT_FALSE(position.askable[queen]);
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
            "6 3 2 12 1 8 13 10 13 1 12 3 12 2 12 8 6 1 1 13 13 6 13 13 13 13 "
            "6 8 2 2 5 4 5 11 9 11 ");
}

}  // namespace
}  // namespace fishbowl
