#include "computer/person_model.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace fishbowl {
namespace {

constexpr Side kPerson = Side::PERSON;
constexpr Side kComputer = Side::COMPUTER;

// The counts a person may have, as the bits of RankFacts::counts.
constexpr std::uint8_t counts(std::initializer_list<int> may) {
  std::uint8_t bits = 0;
  for (const int count : may) bits |= static_cast<std::uint8_t>(1U << count);
  return bits;
}

// What a few asks prove of one rank: the counts the person may have of it,
// in hand or in a set laid down, worked out by hand from the rules.
TEST(PersonModel, KeepsWhatTheAsksProveOfEachRank) {
  struct Row {
    const char* story;
    std::vector<Ask> asks;
    Rank rank;
    std::uint8_t counts;
    bool refused;
  };
  const Row rows[] = {
      {"nothing heard: any count, four being a set laid down unseen",
       {},
       Rank::SEVEN,
       counts({0, 1, 2, 3, 4}),
       false},
      {"they took two sevens to however many they had: two or three, or "
       "all four, laid down",
       {{kPerson, Rank::SEVEN, 2}},
       Rank::SEVEN,
       counts({2, 3, 4}),
       false},
      {"they took three aces: either they hold three, or they had the "
       "fourth and laid the set down, so three are not certain in hand",
       {{kPerson, Rank::ACE, 3}},
       Rank::ACE,
       counts({3, 4}),
       false},
      {"the computer took their nines: none left",
       {{kComputer, Rank::NINE, 2}},
       Rank::NINE,
       counts({0}),
       false},
      {"the computer took their nines, then they went fishing: the card "
       "drawn may be a nine",
       {{kComputer, Rank::NINE, 2}, {kPerson, Rank::TWO, 0}},
       Rank::NINE,
       counts({0, 1}),
       false},
      {"the computer took their nines, then they took two back: exactly "
       "two, however long nobody draws",
       {{kComputer, Rank::NINE, 2},
        {kPerson, Rank::NINE, 2},
        {kComputer, Rank::FOUR, 1},
        {kPerson, Rank::FOUR, 1}},
       Rank::NINE,
       counts({2}),
       false},
      {"they had no fives: none in hand, or a set of them laid down "
       "unseen; refused until they draw",
       {{kComputer, Rank::FIVE, 0}},
       Rank::FIVE,
       counts({0, 4}),
       true},
      {"they had no fives, then went fishing",
       {{kComputer, Rank::FIVE, 0}, {kPerson, Rank::SIX, 0}},
       Rank::FIVE,
       counts({0, 1, 4}),
       false},
      {"they took two queens, then had none: the set is laid down",
       {{kPerson, Rank::QUEEN, 2}, {kComputer, Rank::QUEEN, 0}},
       Rank::QUEEN,
       counts({4}),
       false},
      {"they had exactly two kings and took two more, nobody drawing in "
       "between but the computer: all four are theirs, in hand while "
       "another set goes down first, or laid down",
       {{kComputer, Rank::KING, 1},
        {kPerson, Rank::KING, 2},
        {kComputer, Rank::TWO, 0},
        {kPerson, Rank::THREE, 1},
        {kComputer, Rank::FOUR, 0},
        {kPerson, Rank::KING, 2}},
       Rank::KING,
       counts({4}),
       false},
      {"the person asked for no rank: nothing is learnt of any",
       {{kPerson, Rank::None, 0}},
       Rank::ACE,
       counts({0, 1, 2, 3, 4}),
       false},
  };
  for (const Row& row : rows) {
    PersonModel model;
    for (const Ask& ask : row.asks) model.hear(ask);
    const RankFacts& got = model.ranks[rank_index(row.rank)];
    EXPECT_EQ(got.counts, row.counts) << row.story;
    EXPECT_EQ(got.refused, row.refused) << row.story;
  }
}

TEST(PersonModel, ReadsItsCounts) {
  RankFacts facts;
  facts.counts = counts({2, 3, 4});
  EXPECT_EQ(facts.at_least(), 2);
  EXPECT_FALSE(facts.lacks());
  EXPECT_FALSE(facts.complete());
  EXPECT_TRUE(facts.count_unclear());
  facts.counts = counts({0});
  EXPECT_EQ(facts.at_least(), 0);
  EXPECT_TRUE(facts.lacks());
  EXPECT_FALSE(facts.count_unclear());
  // All four may still be in hand, waiting a turn to be laid down.
  facts.counts = counts({0, 4});
  EXPECT_EQ(facts.at_least(), 0);
  EXPECT_FALSE(facts.lacks());
  // Only one count short of a set, which a take would tell no better.
  EXPECT_FALSE(facts.count_unclear());
  facts.counts = counts({4});
  EXPECT_EQ(facts.at_least(), 4);
  EXPECT_TRUE(facts.complete());
  EXPECT_FALSE(facts.lacks());
  EXPECT_FALSE(facts.count_unclear());
  facts.counts = counts({0, 3});
  EXPECT_TRUE(facts.count_unclear());
  facts.counts = counts({1});
  EXPECT_FALSE(facts.count_unclear());
  PersonModel model;
  model.saw_laid_down(Rank::JACK);
  EXPECT_TRUE(model.ranks[rank_index(Rank::JACK)].complete());
}

// What the person has seen of the computer's hand, and which of its asks
// stand refused.
TEST(PersonModel, KnowsWhatThePersonSawAndWhatTheyRefused) {
  PersonModel model;
  model.hear({kComputer, Rank::NINE, 2});
  EXPECT_EQ(model.ranks[rank_index(Rank::NINE)].shown, 3);  // one asked, two
  EXPECT_EQ(model.just_taken(), rank_index(Rank::NINE));
  model.hear({kPerson, Rank::NINE, 3});
  EXPECT_EQ(model.ranks[rank_index(Rank::NINE)].shown, 0);
  EXPECT_EQ(model.just_taken(), kNoRank);
  // Asked with one and handed three: they saw all four, a set.
  model.hear({kComputer, Rank::NINE, 3});
  EXPECT_EQ(model.ranks[rank_index(Rank::NINE)].shown, 4);

  model.hear({kPerson, Rank::TWO, 1});
  model.hear({kComputer, Rank::SIX, 0});
  EXPECT_EQ(model.just_refused(), rank_index(Rank::SIX));
  model.hear({kPerson, Rank::TWO, 1});  // a take: still no draw
  EXPECT_EQ(model.just_refused(), rank_index(Rank::SIX));
  model.hear({kComputer, Rank::FOUR, 1});
  EXPECT_EQ(model.just_refused(), kNoRank);  // its last ask took cards
  model.hear({kComputer, Rank::EIGHT, 0});
  model.hear({kPerson, Rank::TWO, 0});  // they drew
  EXPECT_EQ(model.just_refused(), kNoRank);
}

// Each habit is counted where a reply is imagined to try it: asking back
// what was just taken first; only where that was not done, asking for
// what the computer showed; and only where neither was, asking for a rank
// of their own rather than none.
TEST(PersonModel, CountsEachHabitInTheOrderOfTheReply) {
  PersonModel model;
  // Nothing shown yet: no habit has a chance.
  model.hear({kPerson, Rank::None, 0});
  EXPECT_EQ(model.habits.asks_shown.chances.count(), 0U);
  model.hear({kComputer, Rank::NINE, 2});
  // Just taken: they ask the nines back, so nothing else is counted.
  model.hear({kPerson, Rank::NINE, 2});
  EXPECT_EQ(model.habits.takes_back.chances.count(), 1U);
  EXPECT_EQ(model.habits.takes_back.times.count(), 1U);
  EXPECT_EQ(model.habits.asks_shown.chances.count(), 0U);
  model.hear({kComputer, Rank::TWO, 1});
  // Just taken, and they let it go: they ask for fours instead, which the
  // computer has not shown, though it showed twos.
  model.hear({kPerson, Rank::FOUR, 0});
  EXPECT_EQ(model.habits.takes_back.chances.count(), 2U);
  EXPECT_EQ(model.habits.takes_back.times.count(), 1U);
  EXPECT_EQ(model.habits.asks_shown.chances.count(), 1U);
  EXPECT_EQ(model.habits.asks_shown.times.count(), 0U);
  // Fours are a rank of their own choosing, where at first, with nothing
  // shown, they chose none.
  EXPECT_EQ(model.habits.asks_own.chances.count(), 2U);
  EXPECT_EQ(model.habits.asks_own.times.count(), 1U);
  model.hear({kComputer, Rank::FIVE, 0});
  // Nothing taken: they ask for the twos they saw.
  model.hear({kPerson, Rank::TWO, 0});
  EXPECT_EQ(model.habits.takes_back.chances.count(), 2U);
  EXPECT_EQ(model.habits.asks_shown.times.count(), 1U);
  EXPECT_EQ(model.habits.asks_own.chances.count(), 2U);
  // The fours they asked for: in their hand when the computer asks next;
  // the twos they asked for in vain were not.
  model.hear({kComputer, Rank::FOUR, 1});
  model.hear({kPerson, Rank::SIX, 0});
  model.hear({kComputer, Rank::TWO, 0});
  EXPECT_EQ(model.habits.asks_for_held.chances.count(), 2U);
  EXPECT_EQ(model.habits.asks_for_held.times.count(), 1U);
  // A rate starts from an even guess.
  EXPECT_DOUBLE_EQ(Habit{}.rate(), 0.5);
  EXPECT_DOUBLE_EQ(model.habits.takes_back.rate(), 2.0 / 5.0);
  EXPECT_EQ(model.pace.rounds.count(), 5U);
  EXPECT_EQ(model.pace.draws.count(), 6U);
  // They took three aces and laid the set down with a fourth, held or
  // drawn since: that the computer's ask finds none says nothing of
  // whether they held one when they asked.
  model.hear({kPerson, Rank::ACE, 3});
  model.hear({kComputer, Rank::ACE, 0});
  EXPECT_EQ(model.habits.asks_for_held.chances.count(), 2U);

  // A single card shown is enough to ask for: the computer's vain ask for
  // fives shows one, and the person's next ask is a chance to ask for it.
  PersonModel once;
  once.hear({kPerson, Rank::None, 0});
  once.hear({kComputer, Rank::FIVE, 0});
  once.hear({kPerson, Rank::FIVE, 0});
  EXPECT_EQ(once.habits.asks_shown.chances.count(), 1U);
  EXPECT_EQ(once.habits.asks_shown.times.count(), 1U);
}

// In a game nobody ends, no count wraps round to small numbers.
TEST(PersonModel, ItsCountsStopAtTheirLargest) {
  Tally tally;
  tally.add(UINT32_MAX - 1);
  tally.add();
  tally.add(5);
  EXPECT_EQ(tally.count(), UINT32_MAX);
  EXPECT_TRUE(tally.full());

  Habit habit;
  habit.chances.add(UINT32_MAX - 1);
  habit.times.add(UINT32_MAX - 1);
  habit.saw(true);
  habit.saw(false);
  habit.saw(false);
  EXPECT_EQ(habit.chances.count(), UINT32_MAX);
  EXPECT_EQ(habit.times.count(), UINT32_MAX);
  EXPECT_LE(habit.rate(), 1.0);
  EXPECT_GT(habit.rate(), 0.99);
}

}  // namespace
}  // namespace fishbowl
