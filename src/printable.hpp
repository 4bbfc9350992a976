#ifndef FISHBOWL_PRINTABLE_HPP_
#define FISHBOWL_PRINTABLE_HPP_

#include <string>
#include <string_view>

namespace fishbowl {

// Returns `bytes` as they may safely be shown at a terminal: control
// characters and DEL written as C and the shell write them ("\n", "\033",
// "\177", "\u009b"); so too, as "\u202e" or "\U000e0041", every
// character that a terminal may draw as nothing or that reorders the text
// around it (Unicode's Default_Ignorable_Code_Point and Bidi_Control
// characters, such as the soft hyphen, zero-width spaces, fillers, tags
// and the marks and overrides of bidirectional text), the line and
// paragraph separators and the interlinear annotation characters; and
// bytes that are not UTF-8 as "\x80".  All other text, non-ASCII letters
// included, stays as it is.  So no text shown this way can move the
// cursor, change the terminal, begin a new line, turn the rest of a line
// around or hide a character in it.
std::string printable(std::string_view bytes);

}  // namespace fishbowl

#endif  // FISHBOWL_PRINTABLE_HPP_
