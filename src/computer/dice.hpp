#ifndef FISHBOWL_COMPUTER_DICE_HPP_
#define FISHBOWL_COMPUTER_DICE_HPP_

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>

#include "random.hpp"

namespace fishbowl {

// The smart computer's quick source of chance for its imagined deals
// (splitmix64), seeded from its generator, so that a seeded game still
// repeats.  A bound that does not divide 2^32 makes some numbers likelier
// than others by less than one in a hundred million, which no deal can
// tell.  Copyable: a copy goes on to draw the same numbers.
class Dice {
 public:
  explicit Dice(Random& random) : state_(seed_from(random)) {}

  // Returns a number from 0 to bound - 1.  Requires: bound > 0.
  std::uint32_t below(std::uint32_t bound) {
    assert(bound > 0 && "no number is below 0");
    return static_cast<std::uint32_t>((next() >> 32U) * bound >> 32U);
  }

  // Returns a number from 0 up to, but not including, 1.
  double fraction() { return static_cast<double>(next() >> 11U) * 0x1p-53; }

  // Returns true with the chance `odds` in 2^32.
  bool chance(std::uint32_t odds) { return (next() >> 32U) < odds; }

 private:
  // Two draws, the high half first, in statements of their own so that
  // every compiler takes them in the same order.
  static std::uint64_t seed_from(Random& random) {
    const auto high = static_cast<std::uint64_t>(random.uniform(0, INT32_MAX));
    const auto low = static_cast<std::uint64_t>(random.uniform(0, INT32_MAX));
    return high << 32U | low;
  }

  std::uint64_t next() { return splitmix64(state_); }

  std::uint64_t state_;
};

// Returns `rate`, from 0 to 1, as odds for Dice::chance.
inline std::uint32_t odds_of(double rate) {
  return static_cast<std::uint32_t>(std::clamp(rate, 0.0, 1.0) * 4294967295.0);
}

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_DICE_HPP_
