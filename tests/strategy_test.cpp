#include "computer/strategy.hpp"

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

}  // namespace
}  // namespace fishbowl
