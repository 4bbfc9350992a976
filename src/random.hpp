#ifndef FISHBOWL_RANDOM_HPP_
#define FISHBOWL_RANDOM_HPP_

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace fishbowl {

// Returns the next number of the splitmix64 sequence at `state`, and
// advances it: well-mixed words from one 64-bit number, the usual way to
// seed the xoshiro family, and a quick generator of its own.
inline std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15U);
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
  return z ^ (z >> 31U);
}

// The game's source of chance: xoshiro256**, seeded from one 64-bit number
// through splitmix64.  Both work on 64-bit words alone, so a seed gives the
// same numbers on every machine, whatever its byte order or word size.
//
// What a seed promises: the same seed, the same numbers, and so the same
// deal and the same chances.  Not that every deal can come of some seed:
// 2^64 seeds reach at most 2^64 of the 52! (about 2^226) orders of a deck,
// and which orders they do reach, or how evenly, is not proven for this
// generator.
//
// Copyable: a copy goes on to draw the same numbers as the original.
class Random {
 public:
  // Creates a generator that replays the same numbers for the same seed.
  explicit Random(std::uint64_t seed);

  // Returns a seed read from the operating system's entropy, so that every
  // run differs.  Throws std::system_error when the system gives none.
  static std::uint64_t system_seed();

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
  // Returns a number drawn uniformly from 0 to bound - 1.
  // Requires: bound > 0.
  std::uint64_t below(std::uint64_t bound);

  std::uint64_t next();

  std::array<std::uint64_t, 4> state_;  // never all zero
};

}  // namespace fishbowl

#endif  // FISHBOWL_RANDOM_HPP_
