#include "strategy.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "card_text.hpp"

namespace fishbowl {
namespace {

using testing::cards;

constexpr Side kPerson = Side::PERSON;
constexpr Side kComputer = Side::COMPUTER;

// Without --smart the computer asks for every rank alike, whatever it
// holds and whatever it has heard.
TEST(RandomStrategy, AsksForEveryRankWhateverItIsShown) {
  const std::vector<Card> hand = cards("7H 7D 7S");
  const std::vector<Rank> laid_down{Rank::KING};
  const std::vector<Card> no_cards;
  const std::vector<Rank> no_sets;
  Strategy shown = random_strategy();
  Strategy blind = random_strategy();
  shown.hear({kPerson, Rank::SEVEN, 0});
  Random random(5);
  Random same(5);
  std::array<int, 14> picked{};
  for (int i = 0; i < 1300; ++i) {
    const std::int32_t pick =
        shown.choose(ComputerView{hand, laid_down, 20}, random);
    ASSERT_GE(pick, 1);
    ASSERT_LE(pick, 13);
    ++picked[static_cast<std::size_t>(pick)];
    EXPECT_EQ(blind.choose(ComputerView{no_cards, no_sets, 0}, same), pick);
  }
  // Each number is asked for about 100 times; fewer than 50 or more than
  // 150 would take a generator far from uniform.
  for (std::size_t number = 1; number <= 13; ++number) {
    EXPECT_GT(picked[number], 50) << number;
    EXPECT_LT(picked[number], 150) << number;
  }
}

TEST(MostWanted, BreaksTiesWithTheGeneratorAmongTheMostWantedOnly) {
  Wants wants{};
  wants.fill(-3);
  wants[0] = 7;   // the ace
  wants[12] = 7;  // the king
  wants[5] = 6;
  Random random(9);
  std::set<std::int32_t> picked;
  for (int i = 0; i < 100; ++i) picked.insert(most_wanted(wants, random));
  EXPECT_EQ(picked, (std::set<std::int32_t>{1, 13}));
  wants[5] = 8;
  EXPECT_EQ(most_wanted(wants, random), 6);
}

// `asks`, then ten eights taken and asked back: twenty asks since anyone
// went fishing.
std::vector<Ask> stalled_after(std::vector<Ask> asks) {
  for (int i = 0; i < 10; ++i) {
    asks.push_back({kComputer, Rank::EIGHT, 1});
    asks.push_back({kPerson, Rank::EIGHT, 1});
  }
  return asks;
}

// The person asking for every rank in turn and being handed one card.
std::vector<Ask> handed_one_of_each() {
  std::vector<Ask> asks;
  for (std::int32_t number = 1; number <= 13; ++number) {
    asks.push_back({kPerson, number_to_rank(number), 1});
  }
  return asks;
}

// A fishing ask, then nineteen asks handed over, the last the person's.
std::vector<Ask> nineteen_quiet_asks() {
  std::vector<Ask> asks{{kPerson, Rank::FIVE, 0}};
  for (int i = 0; i < 19; ++i) {
    asks.push_back({i % 2 == 0 ? kPerson : kComputer, Rank::EIGHT, 1});
  }
  return asks;
}

TEST(SmartStrategy, ChoosesByWhatTheTableHasShown) {
  const struct {
    const char* situation;
    std::string hand;
    std::vector<Rank> laid_down;
    std::vector<Ask> asks;
    std::set<std::int32_t> picks;  // the numbers it may ask for
  } cases[] = {
      {"it holds three sevens: the fourth completes a set, or it draws",
       "7H 7D 7S 2C",
       {},
       {{kPerson, Rank::SEVEN, 0}},
       {7}},
      {"it took two sevens from the person, who holds three now with its "
       "one",
       "7H 2C",
       {},
       {{kComputer, Rank::SEVEN, 0}, {kPerson, Rank::SEVEN, 3}},
       {7}},
      {"the person, who does not ask back, asked for fours and fished",
       "4H 2C 2D",
       {},
       {{kComputer, Rank::NINE, 1},
        {kPerson, Rank::FIVE, 0},
        {kComputer, Rank::TEN, 1},
        {kPerson, Rank::FOUR, 0}},
       {4}},
      {"the person, who does not ask back, was handed a four: that is more "
       "than asking for sixes, which it holds",
       "6H 2C",
       {},
       {{kComputer, Rank::NINE, 1},
        {kPerson, Rank::SIX, 0},
        {kComputer, Rank::TEN, 0},
        {kPerson, Rank::FOUR, 1}},
       {4}},
      {"the person was handed four sevens in two asks: they laid them down, "
       "so in a stall the computer fishes with them",
       "2C",
       {},
       stalled_after({{kPerson, Rank::SEVEN, 2}, {kPerson, Rank::SEVEN, 2}}),
       {7}},
      {"nineteen quiet asks are no stall yet",
       "2C",
       {Rank::KING},
       nineteen_quiet_asks(),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"it was just handed the person's nines, so the person has none",
       "9H 9D 9S 2C",
       {},
       {{kPerson, Rank::FIVE, 0}, {kComputer, Rank::NINE, 2}},
       {1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}},
      {"it has laid down the kings and the game is not stalled",
       "2C",
       {Rank::KING},
       {{kPerson, Rank::FIVE, 0}},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"stalled: it asks for the kings it laid down, to go fishing",
       "2C",
       {Rank::KING},
       stalled_after({}),
       {13}},
      {"stalled: it asks for the fives it took, which were not asked back",
       "2C 5H 5D",
       {},
       stalled_after({{kComputer, Rank::FIVE, 2}}),
       {5}},
      {"stalled, with no rank known to be missing: one it holds none of, "
       "not the eights the person holds",
       "2C 3C",
       {},
       stalled_after({}),
       {1, 4, 5, 6, 7, 9, 10, 11, 12, 13}},
      {"stalled, with the person known to hold every rank: one it holds "
       "none of, so that what is asked back costs it nothing",
       "2C 3C",
       {},
       stalled_after(handed_one_of_each()),
       {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"stalled, holding a card of every rank but the eights the person "
       "holds: the nines, of which it holds the most",
       "AC 2C 3C 4C 5C 6C 7C 9C 9D 10C JC QC KC",
       {},
       stalled_after({}),
       {9}},
  };
  for (const auto& c : cases) {
    const std::vector<Card> hand = cards(c.hand);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      Random random(seed);
      Strategy computer = smart_strategy();
      for (const Ask& ask : c.asks) computer.hear(ask);
      const std::int32_t pick =
          computer.choose(ComputerView{hand, c.laid_down, 20}, random);
      EXPECT_TRUE(c.picks.contains(pick))
          << c.situation << ": asked for " << pick;
    }
  }
}

}  // namespace
}  // namespace fishbowl
