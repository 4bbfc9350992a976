/*
 * Turns wants into one rank number, ties settled by chance, and builds the random and smart
 * strategies.
 */
#include "computer/strategy.hpp"

#include <algorithm>
#include <cassert>

#include "computer/smart_computer.hpp"

namespace fishbowl {

std::int32_t most_wanted(const Wants& wants, Random& random) {
  const int most = *std::max_element(wants.begin(), wants.end());
  std::vector<std::int32_t> best;
  for (std::size_t at = 0; at < wants.size(); ++at) {
    if (wants[at] == most) best.push_back(static_cast<std::int32_t>(at) + 1);
  }
  // The maximum is itself in `wants`, so `best` has an entry and the upper bound is never
  // negative.
  const auto tie =
      random.uniform(0, static_cast<std::int32_t>(best.size()) - 1);
  return best[static_cast<std::size_t>(tie)];
}

Strategy random_strategy() {
  // A lambda has no hear(), so this picks the constructor that ignores asks.
  return Strategy([](const ComputerView&, Random& random) {
    return random.uniform(1, 13);
  });
}

Strategy smart_strategy() { return Strategy(SmartComputer()); }

}  // namespace fishbowl
