#include "random.hpp"

#include <unistd.h>

#include <bit>
#include <cassert>
#include <cerrno>
#include <system_error>

namespace fishbowl {

Random::Random(std::uint64_t seed)
    : state_{splitmix64(seed), splitmix64(seed), splitmix64(seed),
             splitmix64(seed)} {
  // splitmix64 mixes distinct numbers into distinct words, so at most one
  // of the four is zero: never the all-zero state, which would yield zeros
  // forever.
  assert(state_ != (std::array<std::uint64_t, 4>{}) && "a dead state");
}

std::uint64_t Random::system_seed() {
  std::uint64_t seed = 0;
  // POSIX's getentropy fills a request of at most 256 bytes whole or
  // fails; signals do not cut it short.  The bytes are random, so their
  // order does not matter.
  if (getentropy(&seed, sizeof seed) != 0) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot read entropy from the system");
  }
  return seed;
}

Random Random::split() { return Random(next()); }

std::int32_t Random::uniform(std::int32_t low, std::int32_t high) {
  assert(low <= high && "an empty range");
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
  return static_cast<std::int32_t>(low +
                                   static_cast<std::int64_t>(below(span)));
}

std::uint64_t Random::below(std::uint64_t bound) {
  assert(bound > 0 && "no number is below 0");
  // Numbers under 2^64 mod bound would make the low results more likely
  // than the high ones; drawing again removes that bias.
  const std::uint64_t threshold = (0 - bound) % bound;
  std::uint64_t x = next();
  while (x < threshold) x = next();
  return x % bound;
}

std::uint64_t Random::next() {
  auto& s = state_;
  const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17U;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = std::rotl(s[3], 45);
  return result;
}

}  // namespace fishbowl
