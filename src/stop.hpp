#ifndef FISHBOWL_STOP_HPP_
#define FISHBOWL_STOP_HPP_

#include <cstdint>
#include <string>

namespace fishbowl {

// What stopped a game before its end, at the person's prompt.  A plain
// value.
struct Stop {
  enum class Kind : std::uint8_t {
    INPUT_ENDED,    // the input ended before the game was over
    UNREADABLE,     // the person's line could not be read; see `error`
    OUTPUT_FAILED,  // the dialogue could no longer be written
  };

  Kind kind = Kind::INPUT_ENDED;
  // For UNREADABLE, what the reader found: a read error's description, or
  // that the bytes are not UTF-8.  Empty for the other kinds.
  std::string error;
};

}  // namespace fishbowl

#endif  // FISHBOWL_STOP_HPP_
