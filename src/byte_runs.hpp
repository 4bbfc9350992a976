#ifndef FISHBOWL_BYTE_RUNS_HPP_
#define FISHBOWL_BYTE_RUNS_HPP_

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fishbowl::byte_runs {

// The classes of bytes that long lines are made of, so that a reader can
// pass over a run of them eight bytes at a time.  Each class tests one
// byte with has() and a word of eight bytes with all().  Invariant: all()
// holds for a word only if has() holds for each of its bytes; it holds for
// every such word unless the class says otherwise.  The word tests judge
// each byte apart, with no carry from one to the next, so the order of the
// bytes in a word does not matter.  The classes hold no state: they are
// named as types, never made into objects.

// Each byte of a word: its high bit; its lowest bit, so that kEachByte * b
// is a word of eight bytes b.
inline constexpr std::uint64_t kHighBits = 0x8080808080808080U;
inline constexpr std::uint64_t kEachByte = 0x0101010101010101U;

// The ASCII bytes, 0x00 to 0x7F.
struct Ascii {
  static constexpr bool has(unsigned char byte) { return byte < 0x80; }
  static constexpr bool all(std::uint64_t word) {
    return (word & kHighBits) == 0;
  }
};

// The digit zero, which a number may begin with any number of times.
struct Zeros {
  static constexpr bool has(unsigned char byte) { return byte == '0'; }
  static constexpr bool all(std::uint64_t word) {
    return word == kEachByte * '0';
  }
};

// The ASCII digits '0' to '9'.
struct Digits {
  static constexpr bool has(unsigned char byte) {
    return byte >= '0' && byte <= '9';
  }
  static constexpr bool all(std::uint64_t word) {
    // A byte XOR '0' is below 10 just for the digits: its high bit clear,
    // and adding 0x76 to it does not reach 0x80.  With the high bit clear
    // the sum stays within its byte.
    const std::uint64_t offset = word ^ (kEachByte * '0');
    return ((offset | (offset + kEachByte * 0x76)) & kHighBits) == 0;
  }
};

// The ASCII blanks: tab, line feed, vertical tab, form feed, carriage
// return and space.  A byte of 0x80 or above is part of a longer sequence,
// which only a UTF-8 decoder may judge, even where its value is that of a
// blank code point.  all() takes only words of spaces, the blank that long
// runs are made of; other blanks are taken a byte at a time.
struct Blanks {
  static constexpr bool has(unsigned char byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
  }
  static constexpr bool all(std::uint64_t word) {
    return word == kEachByte * ' ';
  }
};

// Returns the first place from `i` on whose byte `Run` does not have, or
// the size of `bytes` if there is none.  The run is taken a word at a time
// while all() holds, then a byte at a time.
// Requires: i <= bytes.size().
template <typename Run>
std::size_t skip(std::string_view bytes, std::size_t i) {
  assert(i <= bytes.size() && "skipped from past the end");
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  for (std::uint64_t word = 0; bytes.size() - i >= kWord; i += kWord) {
    std::memcpy(&word, bytes.data() + i, kWord);
    if (!Run::all(word)) break;
  }
  while (i < bytes.size() && Run::has(static_cast<unsigned char>(bytes[i]))) {
    ++i;
  }
  return i;
}

}  // namespace fishbowl::byte_runs

#endif  // FISHBOWL_BYTE_RUNS_HPP_
