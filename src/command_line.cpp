#include "command_line.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <ostream>
#include <string>

#include "printable.hpp"

namespace fishbowl {

namespace {

using Request = CommandLine::Request;

// The status after a misused command line.
constexpr int kUsageError = 2;

// One option of the command line: it turns on a flag of the game, or asks
// for an answer in place of a game.
struct Option {
  std::string_view name{};            // as typed
  bool GameOptions::*flag = nullptr;  // the flag it turns on, if any
  Request request = Request::PLAY;    // else the answer it asks for
  std::string_view help{};  // what --help says of it; lines break at '\n'
};

// Every option, in the order that the usage line and --help list them.
// An option that shapes the game is one row here and its flag in
// GameOptions.
constexpr std::array kOptions = {
    Option{.name = "--smart",
           .flag = &GameOptions::smart,
           .help = "play against a computer that pictures your hand from what\n"
                   "the table has shown and how you play, and asks for what\n"
                   "should gain it most, instead of one that asks at random"},
    Option{.name = "--verbose",
           .flag = &GameOptions::verbose,
           .help = "show the table as players see it: your hand sorted, the\n"
                   "card you draw, every set laid down, and before each of\n"
                   "your turns both scores and how many cards the computer\n"
                   "holds and the deck has left"},
    Option{.name = "--help",
           .request = Request::HELP,
           .help = "print this help and exit"},
    Option{.name = "--version",
           .request = Request::VERSION,
           .help = "print the program's name and version and exit"},
};

// --help lists each option's name in a column this wide, and its help
// beside it.
constexpr std::size_t kNameWidth = 9;

// Returns whether `option` does exactly one thing and has its say in
// --help, its name fitting the column.
constexpr bool well_formed(const Option& option) {
  return (option.flag != nullptr) != (option.request != Request::PLAY) &&
         option.name.starts_with("--") && option.name.size() <= kNameWidth &&
         !option.help.empty();
}
static_assert(std::all_of(kOptions.begin(), kOptions.end(), well_formed));

constexpr std::string_view kDescription =
    "Play the card game Go Fish against the computer.  On your turn you see\n"
    "your hand and ask for a rank by typing 2-10, A/1, J/11, Q/12 or K/13;\n"
    "the computer hands over every card of that rank, or you go fish.  Four\n"
    "cards of one rank make a set worth a point, and when the deck runs out\n"
    "the higher score wins.  The game reads its answers from standard input\n"
    "and ends early when the input does; see fishbowl(6).\n";

constexpr std::string_view kOrder =
    "Options may come in any order, and more than once.  The first --help\n"
    "or --version is answered in place of a game; an argument that is no\n"
    "option is an error, whatever else is given.\n";

// Returns the option named `name`, or null.
const Option* find_option(std::string_view name) {
  const auto* found = std::find_if(
      kOptions.begin(), kOptions.end(),
      [name](const Option& option) { return option.name == name; });
  return found == kOptions.end() ? nullptr : found;
}

void write_usage(std::ostream& out) {
  out << "Usage: fishbowl";
  for (const Option& option : kOptions) out << " [" << option.name << ']';
  out << '\n';
}

// Writes `option` as a line of --help, its help's further lines indented
// to stand under the first.
void write_option(std::ostream& out, const Option& option) {
  const std::string indent(2 + kNameWidth + 2, ' ');  // where help starts
  out << "  " << option.name << indent.substr(2 + option.name.size());
  for (const char c : option.help) {
    out << c;
    if (c == '\n') out << indent;
  }
  out << '\n';
}

}  // namespace

CommandLine read_command_line(std::span<char* const> args) {
  CommandLine line;
  for (const char* arg : args) {
    assert(arg != nullptr && "a null argument");
    const Option* option = find_option(arg);
    if (option == nullptr) {
      return CommandLine{.request = Request::MISUSE, .unexpected = arg};
    }
    if (option->flag != nullptr) {
      line.game.*(option->flag) = true;
    } else if (line.request == Request::PLAY) {
      line.request = option->request;
    }
  }
  return line;
}

int answer(const CommandLine& line, std::ostream& out, std::ostream& err) {
  assert(line.request != Request::PLAY && "a game is no answer");
  if (line.request == Request::MISUSE) {
    // The argument is shown so that it cannot act on the terminal or pass
    // for another.
    err << "fishbowl: unexpected argument '" << printable(line.unexpected)
        << "'\n";
    write_usage(err);
    return kUsageError;
  }
  if (line.request == Request::VERSION) {
    out << "fishbowl " << FISHBOWL_VERSION << '\n';
    return EXIT_SUCCESS;
  }
  write_usage(out);
  out << '\n' << kDescription << '\n';
  for (const Option& option : kOptions) write_option(out, option);
  out << '\n' << kOrder;
  return EXIT_SUCCESS;
}

}  // namespace fishbowl
