#ifndef FISHBOWL_BENCH_INTERVALS_HPP_
#define FISHBOWL_BENCH_INTERVALS_HPP_

// How sure a table of games can be: a share of wins and a median length,
// each with the interval that holds the true value at the confidence
// asked, and the ratio of two medians.  A value may be infinite, as a game
// stopped before its end is longer than any that ended.

#include <optional>
#include <vector>

namespace fishbowl::bench {

// A value and the interval around it.  A plain value.
struct Interval {
  double value = 0;
  double low = 0;
  double high = 0;
};

// Returns the share of `hits` in `trials` and Wilson's score interval
// around it at 95%, as fractions, or nothing for no trials.
// Requires: 0 <= hits <= trials.
std::optional<Interval> share(long hits, long trials);

// Returns the median of `values` (the mean of the middle two for an even
// count) and the distribution-free interval between two of their order
// statistics that holds the true median with at least `confidence`: the
// k-th smallest and the k-th largest, for the largest k whose binomial
// tail with one chance in two is within (1 - confidence) / 2.  Returns
// nothing for no values, and an interval without bounds (infinite ones)
// where too few values leave no such k.
// Requires: 0 < confidence < 1.
std::optional<Interval> median(std::vector<double> values,
                               double confidence = 0.95);

// Returns the ratio of two medians, `over` to `under`, and an interval
// that holds the true ratio with at least 95% for values drawn
// independently: the bounds of each median's interval at 97.5% divided
// across, so that both hold at once with at least 95%.  Returns nothing
// where either has no values or the lower bound of `under`'s is not above
// 0.
std::optional<Interval> ratio(const std::vector<double>& over,
                              const std::vector<double>& under);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_INTERVALS_HPP_
