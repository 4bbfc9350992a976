#ifndef FISHBOWL_PRINTABLE_HPP_
#define FISHBOWL_PRINTABLE_HPP_

#include <string>
#include <string_view>

namespace fishbowl {

// Returns `bytes` as they may safely be shown at a terminal: control
// characters and DEL written as C and the shell write them ("\n", "\033",
// "\177", "\u009b"), and so the format characters that reorder or hide
// text (U+061C, U+200B to U+200F, U+202A to U+202E, U+2060 to U+2069 and
// U+FEFF, as "\u202e"), and bytes that are not UTF-8 as "\x80"; all other
// text, non-ASCII letters included, stays as it is.  So no text shown this
// way can move the cursor, change the terminal, begin a new line, turn the
// rest of a line around or hide a character in it.
std::string printable(std::string_view bytes);

}  // namespace fishbowl

#endif  // FISHBOWL_PRINTABLE_HPP_
