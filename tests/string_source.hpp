/*
 * Serves a fixed string block by block from a closure that owns the bytes and remembers its place
 * in them between calls.
 */
#ifndef FISHBOWL_TESTS_STRING_SOURCE_HPP_
#define FISHBOWL_TESTS_STRING_SOURCE_HPP_

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "input.hpp"

namespace fishbowl::testing {

// Returns a source that gives `bytes` and then ends.
inline Input::Source string_source(std::string bytes) {
  return [bytes = std::move(bytes),
          next = std::size_t{0}](std::span<char> block) mutable {
    // Five bytes read into blocks of four give counts 4, 1, then 0, which marks the end of input.
    const std::size_t count = std::min(block.size(), bytes.size() - next);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(next), count,
                block.begin());
    next += count;
    return count;
  };
}

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_STRING_SOURCE_HPP_
