#ifndef FISHBOWL_VERBOSITY_HPP_
#define FISHBOWL_VERBOSITY_HPP_

#include <cstdint>

namespace fishbowl {

// How much of the table a game shows, to the person in its dialogue and to
// the computer in its view.  A plain value.
enum class Verbosity : std::uint8_t {
  // Only the asks and their answers, until the report at the end: sets are
  // laid down unsaid, and neither side hears of the other's.
  PLAIN,
  // What players see across a real table: the person's hand sorted, the
  // card the person draws, every set laid down, both scores and the
  // counts of the computer's hand and the deck; and the computer sees the
  // person's sets as the person sees its own.
  VERBOSE,
};

}  // namespace fishbowl

#endif  // FISHBOWL_VERBOSITY_HPP_
