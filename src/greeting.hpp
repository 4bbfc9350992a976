#ifndef FISHBOWL_GREETING_HPP_
#define FISHBOWL_GREETING_HPP_

#include <ostream>

namespace fishbowl {

// Writes the three lines that open every game, and all that the
// banner-only build writes.
void print_greeting(std::ostream& out);

}  // namespace fishbowl

#endif  // FISHBOWL_GREETING_HPP_
