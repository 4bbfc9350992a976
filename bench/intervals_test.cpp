// The intervals of the table of games, against values worked out apart
// from the code: the tables of order statistics for a median, and
// Wilson's interval.

#include "intervals.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fishbowl::bench {
namespace {

// 1, 2, ..., n in a shuffled order.
std::vector<double> one_to(int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back((i * 37 % n) + 1);
  return values;
}

TEST(Median, IntervalBetweenTheOrderStatisticsOfTheTables) {
  // n, and the ranks of the order statistics that bound the median with
  // at least 95%: the k-th smallest and the k-th largest.
  struct Case {
    int n;
    int k;
  };
  for (const Case c :
       {Case{6, 1}, Case{10, 2}, Case{20, 6}, Case{100, 40}, Case{1000, 469}}) {
    const std::optional<Interval> median = bench::median(one_to(c.n));
    ASSERT_TRUE(median) << c.n;
    EXPECT_DOUBLE_EQ(median->value, (c.n + 1) / 2.0) << c.n;
    EXPECT_DOUBLE_EQ(median->low, c.k) << c.n;
    EXPECT_DOUBLE_EQ(median->high, c.n + 1 - c.k) << c.n;
  }
  // Five values cannot bound it: each lies below the median one time in
  // two, so all five on one side happen one time in 32, more than 2.5%.
  const std::optional<Interval> five = median(one_to(5));
  EXPECT_DOUBLE_EQ(five->value, 3);
  EXPECT_TRUE(std::isinf(five->low) && std::isinf(five->high));
  EXPECT_FALSE(median({}));
}

TEST(Median, StoppedGamesAreLongerThanAnyThatEnded) {
  std::vector<double> rounds = {30, 40, HUGE_VAL, HUGE_VAL, HUGE_VAL};
  EXPECT_TRUE(std::isinf(median(rounds)->value));
  rounds.push_back(50);
  EXPECT_TRUE(std::isinf(median(rounds)->value));  // the mean of 50 and more
  rounds.push_back(60);
  EXPECT_DOUBLE_EQ(median(rounds)->value, 60);
}

TEST(Ratio, OfTwoMediansWithBothIntervalsAtOnce) {
  std::vector<double> doubled;
  for (const double value : one_to(100)) doubled.push_back(2 * value);
  const std::optional<Interval> ratio = bench::ratio(doubled, one_to(100));
  ASSERT_TRUE(ratio);
  EXPECT_DOUBLE_EQ(ratio->value, 2);
  // At 97.5% each median lies between the 39th and the 62nd of 100
  // values: fewer than 39 below it happen with a chance of 1.05%, fewer
  // than 40 with 1.76%, over the 1.25% allowed.
  EXPECT_DOUBLE_EQ(ratio->low, 2.0 * 39 / 62);
  EXPECT_DOUBLE_EQ(ratio->high, 2.0 * 62 / 39);
  EXPECT_FALSE(bench::ratio(doubled, one_to(5)));
}

TEST(Share, WilsonsInterval) {
  const std::optional<Interval> half = share(50, 100);
  EXPECT_DOUBLE_EQ(half->value, 0.5);
  EXPECT_NEAR(half->low, 0.4038, 5e-5);
  EXPECT_NEAR(half->high, 0.5962, 5e-5);
  const std::optional<Interval> none = share(0, 20);
  EXPECT_DOUBLE_EQ(none->low, 0);
  EXPECT_NEAR(none->high, 0.1611, 5e-5);
  EXPECT_FALSE(share(0, 0));
}

}  // namespace
}  // namespace fishbowl::bench
