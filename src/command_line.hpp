#ifndef FISHBOWL_COMMAND_LINE_HPP_
#define FISHBOWL_COMMAND_LINE_HPP_

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace fishbowl {

// The options that shape a game, all off unless the command line turns
// them on.  A plain value.
struct GameOptions {
  bool smart = false;    // the computer remembers what the table has shown
  bool verbose = false;  // the table shows what players see at a real one
  std::optional<std::uint64_t> seed{};  // the game's number, if chosen
};

// What a command line asks the program for: a game, or an answer in its
// place.  Copyable; `unexpected` views the argument it names, which must
// outlive it, and `option` the option's name, which lives as long as the
// program.
struct CommandLine {
  enum class Request : std::uint8_t {
    PLAY,       // a game, with `game`
    HELP,       // the usage line and a description
    VERSION,    // the program's name and version
    MISUSE,     // `unexpected` named, and the usage line
    BAD_VALUE,  // `option` and its value `unexpected`, and the usage line
    NO_VALUE,   // `option`, which came last without its value, and the
                // usage line
  };
  Request request = Request::PLAY;
  GameOptions game{};
  std::string_view unexpected{};  // the argument or value misused
  std::string_view option{};      // the option whose value is misused
};

// Returns what `args`, the arguments after the program's name, ask for:
// a misuse at the first argument that is no option, or the first option
// whose value is missing or no number from 0 to 2^64 - 1, in decimal
// digits alone; else the first --help or --version among them; else a
// game with the flags of every option given, in whatever order and
// however often, and the last of the numbers given.  An option that takes
// a number takes it after '=' in the same argument, or else the whole
// next argument, whatever that is.
// Requires: no argument is a null pointer.
CommandLine read_command_line(std::span<char* const> args);

// Writes the answer to `line`: the help or the version on `out`, or what
// is wrong with a misused command line on `err`.  Returns the exit status.
// Requires: `line.request` is not PLAY.
int answer(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace fishbowl

#endif  // FISHBOWL_COMMAND_LINE_HPP_
