#ifndef FISHBOWL_RANDOM_HPP_
#define FISHBOWL_RANDOM_HPP_

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace fishbowl {

// The game's source of chance: xoshiro256**, whose 256 bits of state are as
// many as the seed taken from the operating system.  Its 2^256 - 1 states
// outnumber the 52! (about 2^226) orders of a deck, so counting rules out
// none of them, as it rules out nearly all for a generator seeded from one
// 32-bit number, which can deal at most 2^32 orders.  That is all the size
// promises: that every order does come out of some state, or that all come
// out equally often, is not proven for this generator.
//
// Copyable: a copy goes on to draw the same numbers as the original.
class Random {
 public:
  // Creates a generator that replays the same numbers for the same seed;
  // for tests and benchmarks that must repeat a game exactly.
  explicit Random(std::uint64_t seed);

  // Returns a generator seeded from the operating system's entropy, so
  // that every run differs.  Throws std::system_error when the system
  // gives none.
  static Random from_system();

  // Returns a new generator seeded from one draw of this one, for another
  // user of chance: its holder learns at most that draw, never this one's
  // state, and so cannot step this one back to the numbers it drew before.
  Random split();

  // Returns a number drawn uniformly from low to high inclusive.
  // Requires: low <= high.
  std::int32_t uniform(std::int32_t low, std::int32_t high);

  // Shuffles `items` by Fisher-Yates, with draws that add no bias of their
  // own, so that each of their orders is as likely as the generator's
  // numbers are even.
  template <typename T>
  void shuffle(std::span<T> items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      // below(i) is less than i, so it fits a size_t on every machine.
      std::swap(items[i - 1], items[static_cast<std::size_t>(below(i))]);
    }
  }

 private:
  explicit Random(const std::array<std::uint64_t, 4>& state);

  // Returns a number drawn uniformly from 0 to bound - 1.
  // Requires: bound > 0.
  std::uint64_t below(std::uint64_t bound);

  std::uint64_t next();

  std::array<std::uint64_t, 4> state_;  // never all zero
};

}  // namespace fishbowl

#endif  // FISHBOWL_RANDOM_HPP_
