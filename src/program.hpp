#ifndef FISHBOWL_PROGRAM_HPP_
#define FISHBOWL_PROGRAM_HPP_

#include "command_line.hpp"

namespace fishbowl {

// What a program does when its command line asks for a game: returns the
// exit status.
using Play = int (*)(const GameOptions& options);

// Runs a program on main's `argc` and `argv`: answers --help, --version or
// a misused command line, or else calls `play` with the game's options.
// Standard output goes through std::cout, whose first failed write is
// said on standard error when the program ends; when the system gives no
// memory, the program says so and ends at once.  Returns the exit status:
// the answer's or `play`'s, or failure when standard output failed.
// Requires: `argv` holds `argc` arguments, as main is given them, and
// `play` is not null.
int run_program(int argc, char* argv[], Play play);

}  // namespace fishbowl

#endif  // FISHBOWL_PROGRAM_HPP_
