#include "person_model.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fishbowl {
namespace {

constexpr Side kPerson = Side::PERSON;
constexpr Side kComputer = Side::COMPUTER;

// What a few asks show of one rank.
TEST(PersonModel, KeepsWhatTheAsksShowOfEachRank) {
  struct Row {
    const char* story;
    std::vector<Ask> asks;
    Rank rank;
    RankFacts facts;  // what must then be known of `rank`
  };
  const Row rows[] = {
      {"the person took two sevens from the computer",
       {{kPerson, Rank::SEVEN, 2}},
       Rank::SEVEN,
       {.person_holds = 2, .person_asked = true}},
      {"the person asked for sevens twice and took two, then one",
       {{kPerson, Rank::SEVEN, 2},
        {kComputer, Rank::TWO, 0},
        {kPerson, Rank::SEVEN, 1}},
       Rank::SEVEN,
       {.person_holds = 3, .person_asked = true}},
      {"the person asked for fours and went fishing: likely theirs",
       {{kPerson, Rank::FOUR, 0}},
       Rank::FOUR,
       {.person_asked = true}},
      {"the computer took two nines: the person has none, and has seen "
       "the computer ask for one and take two",
       {{kPerson, Rank::FOUR, 0}, {kComputer, Rank::NINE, 2}},
       Rank::NINE,
       {.person_lacks = true, .shown = 3}},
      {"the person had no fives: refused until they draw",
       {{kComputer, Rank::FIVE, 0}},
       Rank::FIVE,
       {.person_lacks = true, .refused = true, .shown = 1}},
      {"the person had no fives, then went fishing: they may have one now",
       {{kComputer, Rank::FIVE, 0}, {kPerson, Rank::SIX, 0}},
       Rank::FIVE,
       {.shown = 1}},
      {"the person had no fives, then took the computer's: they hold them",
       {{kComputer, Rank::FIVE, 0}, {kPerson, Rank::FIVE, 1}},
       Rank::FIVE,
       {.person_holds = 1, .person_asked = true}},
      {"the person took three kings, and the fourth the computer drew "
       "next: they laid them down",
       {{kPerson, Rank::KING, 3},
        {kComputer, Rank::TWO, 0},
        {kPerson, Rank::KING, 1}},
       Rank::KING,
       {.person_asked = true, .laid_down = true}},
      {"the person took two queens, to the two they held, and then had "
       "none: they laid the set down unseen",
       {{kPerson, Rank::QUEEN, 2}, {kComputer, Rank::QUEEN, 0}},
       Rank::QUEEN,
       {.person_lacks = true, .refused = true, .laid_down = true, .shown = 1}},
      {"the person asked for no rank: nothing is learnt of any",
       {{kPerson, Rank::None, 0}},
       Rank::ACE,
       {}},
  };
  for (const Row& row : rows) {
    PersonModel model;
    for (const Ask& ask : row.asks) model.hear(ask);
    const RankFacts& got = model.ranks[rank_index(row.rank)];
    EXPECT_EQ(got.person_holds, row.facts.person_holds) << row.story;
    EXPECT_EQ(got.person_lacks, row.facts.person_lacks) << row.story;
    EXPECT_EQ(got.refused, row.facts.refused) << row.story;
    EXPECT_EQ(got.person_asked, row.facts.person_asked) << row.story;
    EXPECT_EQ(got.laid_down, row.facts.laid_down) << row.story;
    EXPECT_EQ(got.shown, row.facts.shown) << row.story;
  }
}

// Each habit is counted where the ones before it left the ask open.
TEST(PersonModel, CountsEachHabitWhereItCouldShow) {
  PersonModel model;
  // Nothing shown yet: asking for no rank is fishing on purpose.
  model.hear({kPerson, Rank::None, 0});
  model.hear({kComputer, Rank::NINE, 2});
  // Just taken: the person asks the nines back.
  model.hear({kPerson, Rank::NINE, 2});
  model.hear({kComputer, Rank::TWO, 0});
  // The twos were shown by the ask, and the person asks for fours.
  model.hear({kPerson, Rank::FOUR, 0});
  model.hear({kComputer, Rank::THREE, 0});
  // In vain last time, and again now.
  model.hear({kPerson, Rank::FOUR, 0});
  model.hear({kComputer, Rank::FOUR, 3});
  // They leave the fours with the computer and ask for sixes, which they
  // turn out to lack.
  model.hear({kPerson, Rank::SIX, 0});
  model.hear({kComputer, Rank::SIX, 0});
  const Habits& habits = model.habits;
  EXPECT_EQ(habits.fishes_on_purpose.chances, 1U);
  EXPECT_EQ(habits.fishes_on_purpose.times, 1U);
  EXPECT_EQ(habits.takes_back.chances, 2U);
  EXPECT_EQ(habits.takes_back.times, 1U);
  EXPECT_EQ(habits.asks_shown.chances, 1U);
  EXPECT_EQ(habits.asks_shown.times, 0U);
  EXPECT_EQ(habits.asks_again.chances, 1U);
  EXPECT_EQ(habits.asks_again.times, 1U);
  // The fours they asked for were in their hand, three came over; the
  // sixes were not.
  EXPECT_EQ(habits.asks_for_held.chances, 2U);
  EXPECT_EQ(habits.asks_for_held.times, 1U);
  // A rate starts from an even guess.
  EXPECT_DOUBLE_EQ(Habit{}.rate(), 0.5);
  EXPECT_DOUBLE_EQ(habits.asks_again.rate(), 2.0 / 3.0);
}

TEST(PersonModel, MeasuresTheRunsWithoutADraw) {
  PersonModel model;
  model.hear({kComputer, Rank::NINE, 2});
  model.hear({kPerson, Rank::NINE, 2});
  model.hear({kComputer, Rank::NINE, 2});
  EXPECT_EQ(model.runs.quiet, 3U);
  EXPECT_EQ(model.just_taken(), rank_index(Rank::NINE));
  // The person goes fishing rather than take the nines back.
  model.hear({kPerson, Rank::None, 0});
  EXPECT_EQ(model.runs.quiet, 0U);
  EXPECT_EQ(model.runs.longest_declined, 3U);
  EXPECT_EQ(model.runs.longest_ended, 0U);
  model.hear({kComputer, Rank::TWO, 1});
  model.hear({kPerson, Rank::TWO, 1});
  EXPECT_TRUE(model.person_just_took());
  model.hear({kComputer, Rank::SIX, 0});
  EXPECT_EQ(model.runs.longest_ended, 2U);
  EXPECT_EQ(model.runs.longest_declined, 3U);
  EXPECT_EQ(model.not_asked_for(rank_index(Rank::SIX)), 0U);
  EXPECT_EQ(model.not_asked_for(rank_index(Rank::NINE)), 2U);
}

}  // namespace
}  // namespace fishbowl
