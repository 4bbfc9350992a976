#ifndef FISHBOWL_ANSWER_HPP_
#define FISHBOWL_ANSWER_HPP_

#include <cstdint>
#include <string>
#include <string_view>

#include "cards.hpp"
#include "input.hpp"

namespace fishbowl {

// What one line typed at the prompt comes to.  A plain value.
struct Answer {
  enum class Kind : std::uint8_t {
    ASK,         // asks for `rank`
    BLANK,       // nothing but white space: prompt again quietly
    NOT_A_RANK,  // any other text: say what a rank is and prompt again
    ENDED,       // the input ended before another line began
    UNREADABLE,  // a read error, or bytes that are not UTF-8; see `error`
  };

  Kind kind = Kind::BLANK;
  // For ASK, the rank asked for: Rank::None for a number outside 1 to 13.
  // Rank::None for every other kind.
  Rank rank = Rank::None;
  // For UNREADABLE, what made the line so: the description of the read
  // error's code, or that the bytes are not UTF-8.  Empty for every other
  // kind.
  std::string error;
  // Set by read_answer() alone, for an answer of any kind but ENDED: the
  // input ended within the line, before its line break.
  bool cut_short = false;
};

// Returns what `line`, without its line break, asks for.  Unicode white
// space at either end is ignored.  A rank is asked for by a decimal number
// (an optional sign and ASCII digits, as number_to_rank reads it; one too
// large for 32 bits asks for no rank, like any other out-of-range number)
// or by one of the letters A, J, Q, K in either case.  Every byte must be
// well-formed UTF-8.
Answer interpret_answer(std::string_view line);

// Reads the next line of `in` and returns what it asks for, as
// interpret_answer() does, while holding only a fixed amount of the line
// however long it is.  A last line without a line break still counts.  A
// read error gives the description of its error code.  After an UNREADABLE
// answer the rest of the line may be left unread.
Answer read_answer(Input& in);

}  // namespace fishbowl

#endif  // FISHBOWL_ANSWER_HPP_
