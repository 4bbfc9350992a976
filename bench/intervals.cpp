/*
 * Puts bounds on what a run of games measured: a share from two counts, a median from sorted
 * values without assuming a distribution, and a ratio built from two medians. With nothing to
 * measure the result is empty, which ratio tests for before it reads either median.
 */
#include "intervals.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace fishbowl::bench {

std::optional<Interval> share(long hits, long trials) {
  assert(hits >= 0 && hits <= trials);
  if (trials == 0) return std::nullopt;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(hits) / n;
  constexpr double z = 1.959964;
  // With 0 hits of 20, centre and half both come to about 0.081, so the interval runs from 0 to
  // 0.161.
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half =
      z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return Interval{p, centre - half, centre + half};
}

std::optional<Interval> median(std::vector<double> values, double confidence) {
  assert(confidence > 0 && confidence < 1);
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double middle =
      n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  // The chance that fewer than k values fall below the median is the
  // binomial tail P(B <= k - 1) for B of n draws at one half; grow k while
  // that stays within the tail allowed.
  const double tail = (1 - confidence) / 2;
  // Logarithms keep the factorials from overflowing and the powers of one half from vanishing when
  // n is large.
  const double log_half = std::log(0.5) * static_cast<double>(n);
  const double whole = std::lgamma(static_cast<double>(n) + 1);
  double below = 0;  // P(B <= k - 1)
  std::size_t k = 0;
  while (k < n / 2) {
    const double i = static_cast<double>(k);
    const double chance =
        std::exp(whole - std::lgamma(i + 1) -
                 std::lgamma(static_cast<double>(n) - i + 1) + log_half);
    // For 6 values at 95% the first chance, 1/64, fits within 0.025 but adding 6/64 does not, so k
    // ends at 1.
    if (below + chance > tail) break;
    below += chance;
    ++k;
  }
  // With k at 0 the index k - 1 below would wrap round.
  if (k == 0) return Interval{middle, -HUGE_VAL, HUGE_VAL};
  return Interval{middle, values[k - 1], values[n - k]};
}

std::optional<Interval> ratio(const std::vector<double>& over,
                              const std::vector<double>& under) {
  const std::optional<Interval> top = median(over, 0.975);
  const std::optional<Interval> bottom = median(under, 0.975);
  if (!top || !bottom || bottom->low <= 0) return std::nullopt;
  const std::optional<Interval> top_95 = median(over);
  const std::optional<Interval> bottom_95 = median(under);
  return Interval{top_95->value / bottom_95->value, top->low / bottom->high,
                  top->high / bottom->low};
}

}  // namespace fishbowl::bench
