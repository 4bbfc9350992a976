/*
 * Pins down how cards convert from numbers and to text, how a deck is ordered and drawn, and how a
 * seeded generator shuffles and picks. Several deck checks compare cards through text() and
 * new_deck_order(), so when the text form breaks, those tests fail with it. The random tests build
 * a Random from a fixed seed and either hand it to Deck or call it directly. Its state moves on
 * with use, so the order of calls within a test decides the values that test sees. Each test makes
 * its own generator, and none depends on another having run.
 */
#include "cards.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "card_text.hpp"
#include "random.hpp"

namespace fishbowl {
namespace {

using testing::text;

TEST(NumberToRank, MapsDialogueNumbersAndRejectsTheRest) {
  const std::array<std::pair<std::int32_t, Rank>, 13> named{{
      {1, Rank::ACE},
      {2, Rank::TWO},
      {3, Rank::THREE},
      {4, Rank::FOUR},
      {5, Rank::FIVE},
      {6, Rank::SIX},
      {7, Rank::SEVEN},
      {8, Rank::EIGHT},
      {9, Rank::NINE},
      {10, Rank::TEN},
      {11, Rank::JACK},
      {12, Rank::QUEEN},
      {13, Rank::KING},
  }};
  for (const auto& [number, rank] : named) {
    EXPECT_EQ(number_to_rank(number), rank) << number;
  }
  // 14 is the ace's stored value, yet no number the person types.
  for (const std::int32_t out_of_range : {0, 14, -5, -1, INT_MIN, INT_MAX}) {
    // INT_MIN and INT_MAX are here because a range check that first subtracts or narrows could
    // overflow or wrap into a valid rank.
    EXPECT_EQ(number_to_rank(out_of_range), Rank::None) << out_of_range;
  }
}

TEST(RankIndex, CountsFromTheAceAsThePromptNamesRanks) {
  EXPECT_EQ(rank_index(Rank::ACE), 0U);
  EXPECT_EQ(rank_index(Rank::TWO), 1U);
  EXPECT_EQ(rank_index(Rank::KING), 12U);
  // The round trip shows that rank_at() and rank_index() are inverses over all of kRanks, so no
  // two indexes can share a rank.
  for (std::size_t index = 0; index < kRanks; ++index) {
    EXPECT_EQ(rank_index(rank_at(index)), index);
  }
}

TEST(NumberToSuit, MapsOneToFourAndRejectsTheRest) {
  EXPECT_EQ(number_to_suit(1), Suit::HEARTS);
  EXPECT_EQ(number_to_suit(2), Suit::DIAMONDS);
  EXPECT_EQ(number_to_suit(3), Suit::SPADES);
  EXPECT_EQ(number_to_suit(4), Suit::CLUBS);
  for (const std::int32_t out_of_range : {0, 5, -1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(number_to_suit(out_of_range), Suit::None) << out_of_range;
  }
}

TEST(TextForm, RanksSuitsAndCards) {
  EXPECT_EQ(to_string(Rank::None), "X");
  EXPECT_EQ(to_string(Suit::None), "X");
  std::string ranks;
  for (std::int32_t n = 1; n <= 13; ++n) {
    ranks += std::string(to_string(number_to_rank(n))) + ' ';
  }
  // The expected text ends in a blank because the loop adds one after each rank, the king
  // included.
  EXPECT_EQ(ranks, "A 2 3 4 5 6 7 8 9 10 J Q K ");
  EXPECT_EQ(text(Card{Rank::TEN, Suit::HEARTS}), "10H");
  EXPECT_EQ(text(Card{Rank::ACE, Suit::SPADES}), "AS");
  EXPECT_EQ(text(Card{Rank::QUEEN, Suit::DIAMONDS}), "QD");
  EXPECT_EQ(text(Card{Rank::TWO, Suit::CLUBS}), "2C");
  for (const Card card : new_deck_order()) {
    // Ten is the one rank written with two characters, so "10H" has three and "9H" has two.
    EXPECT_EQ(text(card).size(), card.card_rank == Rank::TEN ? 3U : 2U);
  }
}

TEST(NewDeckOrder, RunsAceToKingThroughHeartsDiamondsSpadesClubs) {
  const std::vector<Card> order = new_deck_order();
  ASSERT_EQ(order.size(), 52U);
  // Fourteen cards cover the whole first suit and one card more, which shows that the suit changes
  // only after the king.
  EXPECT_EQ(text(std::vector<Card>(order.begin(), order.begin() + 14)),
            "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AD");
  EXPECT_EQ(text(order.back()), "KC");
  std::set<std::string> distinct;
  for (const Card card : order) {
    EXPECT_NE(card.card_rank, Rank::None);
    EXPECT_NE(card.card_suit, Suit::None);
    distinct.insert(text(card));
  }
  // With the size already known to be 52, 52 distinct texts mean that no card occurs twice and
  // none is missing.
  EXPECT_EQ(distinct.size(), 52U);
}

TEST(Deck, DrawsFromTheTopUntilEmptyThenRefuses) {
  Deck deck(new_deck_order());
  std::vector<Card> drawn;
  while (!deck.empty()) drawn.push_back(deck.draw());
  ASSERT_EQ(drawn.size(), 52U);
  // Drawing takes from the back of the vector, so the new deck's last card comes out first and its
  // first card last.
  EXPECT_EQ(text(drawn.front()), "KC");
  EXPECT_EQ(text(drawn.back()), "AH");
  try {
    const Card card = deck.draw();
    // FAIL() returns from the test, so a draw that wrongly succeeds ends here. An exception not
    // derived from std::logic_error leaves the try block and fails the test too.
    FAIL() << "the 53rd draw gave " << text(card);
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Card ran out somehow");
  }
  EXPECT_TRUE(deck.empty());
}

TEST(Deck, ShuffleIsAPermutationThatTheSeedDecides) {
  // Each call starts a new generator. With a shared one, the second deck would continue the
  // sequence and differ even for equal seeds.
  auto order_for = [](std::uint64_t seed) {
    Random random(seed);
    return text(Deck(random).cards());
  };
  Random random(7);
  std::vector<Card> shuffled = Deck(random).cards();
  std::vector<std::string> names;
  for (const Card card : shuffled) names.push_back(text(card));
  std::vector<std::string> fresh;
  for (const Card card : new_deck_order()) fresh.push_back(text(card));
  // This must come before the sorting: first the orders have to differ, then the sorted names have
  // to match, which rules out lost and repeated cards.
  EXPECT_NE(names, fresh);
  std::sort(names.begin(), names.end());
  std::sort(fresh.begin(), fresh.end());
  EXPECT_EQ(names, fresh);

  EXPECT_EQ(order_for(7), order_for(7));
  EXPECT_NE(order_for(7), order_for(8));
}

// Returns Pearson's chi-square statistic for `counts` against equal odds.
double chi_square(std::span<const int> counts) {
  // Counts of 8 and 12, for example, give an expected 10 and a statistic of (4 + 4) / 10 = 0.8.
  // The counts must not all be zero, or 0 / 0 makes the result NaN, which is below no limit.
  double total = 0;
  for (const int count : counts) total += count;
  const double expected = total / static_cast<double>(counts.size());
  double statistic = 0;
  for (const int count : counts) {
    statistic += (count - expected) * (count - expected) / expected;
  }
  return statistic;
}

// The seeds are fixed, so each test has one exact outcome: a fair source
// lands near the degrees of freedom, far below the 0.1% points used here.
TEST(Random, EveryCardIsEquallyLikelyOnTopOfANewDeck) {
  Random random(2026);
  std::array<int, 52> on_top{};
  for (int i = 0; i < 52'000; ++i) {
    const Card top = Deck(random).cards().back();
    // The remainder folds the ranks into 0 to 12, so an ace stored as 14 becomes 1 and takes the
    // slots from 4 to 7. Suits have to be stored as 1 to 4 for the index to stay within the 52
    // slots.
    ++on_top[static_cast<std::size_t>(top.card_rank) % 13 * 4 +
             static_cast<std::size_t>(top.card_suit) - 1];
  }
  EXPECT_LT(chi_square(on_top), 87.97);  // 51 degrees of freedom
}

TEST(Random, EveryRankIsEquallyLikelyAPick) {
  Random random(2026);
  std::array<int, 13> picked{};
  for (int i = 0; i < 13'000; ++i) {
    const std::int32_t pick = random.uniform(1, 13);
    ASSERT_GE(pick, 1);
    ASSERT_LE(pick, 13);
    ++picked[static_cast<std::size_t>(pick - 1)];
  }
  EXPECT_LT(chi_square(picked), 32.91);  // 12 degrees of freedom
}

// Tests, the benchmark and the fuzzer's saved inputs replay games by their
// seeds, so a seed must give the same numbers in every build.
TEST(Random, ASeedGivesTheSameDeckAndPicksInEveryBuild) {
  Random random(2026);
  EXPECT_EQ(text(Deck(random).cards()),
            "3H 9C KH 3C 6H 5D 8D JD 7H 8H 5C 2C 4S JC AC AH 9D AD 3S 9S KC 7C "
            "10H 5S 3D QC QH 6S 10S JH 2D 7S 4D 2S 5H 2H 8C QS KS 9H 10D 4H "
            "10C 7D 6C AS QD 4C JS 6D KD 8S");
  std::vector<std::int32_t> picks;
  // The picks go on from the state the shuffle left, so a change in how many numbers a shuffle
  // consumes alters them even if uniform() stays the same.
  for (int i = 0; i < 16; ++i) picks.push_back(random.uniform(1, 13));
  EXPECT_EQ(picks, (std::vector<std::int32_t>{2, 5, 6, 8, 4, 1, 3, 5, 3, 7, 10,
                                              12, 13, 7, 6, 4}));
}

TEST(Random, UniformTakesTheWidestRanges) {
  // The sanitizer build checks that nothing overflows on the way.
  Random random(42);
  EXPECT_EQ(random.uniform(INT32_MIN, INT32_MIN), INT32_MIN);
  EXPECT_EQ(random.uniform(INT32_MAX, INT32_MAX), INT32_MAX);
  // This range holds 2^32 values, one more than 32 bits can count. Any result is valid, so it is
  // discarded.
  static_cast<void>(random.uniform(INT32_MIN, INT32_MAX));
}

TEST(Random, ShuffleReachesEveryPositionEvenly) {
  // Where the first of four items lands, over many shuffles.
  Random random(3);
  std::array<int, 4> landed{};
  for (int i = 0; i < 40000; ++i) {
    std::array<int, 4> items{0, 1, 2, 3};
    random.shuffle(std::span<int>(items));
    ++landed[static_cast<std::size_t>(std::find(items.begin(), items.end(), 0) -
                                      items.begin())];
  }
  // Each position expects 40000 / 4 = 10000 landings with a standard deviation of about 87, so 600
  // allows nearly seven deviations.
  for (const int count : landed) EXPECT_NEAR(count, 10000, 600);
}

}  // namespace
}  // namespace fishbowl
