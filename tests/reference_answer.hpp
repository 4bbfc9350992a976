#ifndef FISHBOWL_TESTS_REFERENCE_ANSWER_HPP_
#define FISHBOWL_TESTS_REFERENCE_ANSWER_HPP_

// A second reader of one answer line, written apart from the game's from
// the rules alone and kept plain enough to check by eye, so that the two
// can be compared on any input.  It holds the whole line and goes through
// it in separate passes where the game's reader streams: decode, trim,
// read.

#include <string>
#include <string_view>

#include "answer.hpp"

namespace fishbowl::testing {

// Returns what `line`, without its line break, asks for: ASK with a rank
// (Rank::None for a number outside 1 to 13), BLANK, NOT_A_RANK, or
// UNREADABLE with the UTF-8 error.  Never ENDED.
Answer reference_answer(std::string_view line);

// Returns whether `a` and `b` ask for the same: kind, rank and error alike
// (where the line ended aside).
bool same(const Answer& a, const Answer& b);

// Returns `bytes` with every byte outside printable ASCII, and the
// backslash, written as \xNN, to show an input in a failure.
std::string escaped(std::string_view bytes);

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_REFERENCE_ANSWER_HPP_
