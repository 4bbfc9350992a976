#include "command_line.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "printable.hpp"

namespace fishbowl {

namespace {

using Request = CommandLine::Request;

// The status after a misused command line.
constexpr int kUsageError = 2;

// One option of the command line: it turns on a flag of the game, or sets
// one of its numbers from the value that follows it, or asks for an answer
// in place of a game.
struct Option {
  std::string_view name{};            // as typed
  bool GameOptions::*flag = nullptr;  // the flag it turns on, if any
  // Else the number it sets to the value given with it, if any, and what
  // the usage line calls that value.
  std::optional<std::uint64_t> GameOptions::*number = nullptr;
  std::string_view value{};
  Request request = Request::PLAY;  // else the answer it asks for
  std::string_view help{};  // what --help says of it; lines break at '\n'
};

// Every option, in the order that the usage line and --help list them.
// An option that shapes the game is one row here and its field in
// GameOptions.
constexpr std::array kOptions = {
    Option{.name = "--smart",
           .flag = &GameOptions::smart,
           .help = "play against a computer that pictures your hand from what\n"
                   "the table has shown and how you play, and asks for what\n"
                   "should gain it most, instead of one that asks at random"},
    Option{.name = "--verbose",
           .flag = &GameOptions::verbose,
           .help = "show the table as players see it: the game's number, your\n"
                   "hand sorted, the card you draw, every set laid down, and\n"
                   "before each of your turns the round, both scores and how\n"
                   "many cards the computer holds and the deck has left"},
    Option{.name = "--seed",
           .number = &GameOptions::seed,
           .value = "N",
           .help = "play game number N, from 0 to 2^64 - 1: the same number\n"
                   "deals the same cards and gives the computer the same\n"
                   "chances, so the same answers play the same game again;\n"
                   "also --seed=N"},
    Option{.name = "--help",
           .request = Request::HELP,
           .help = "print this help and exit"},
    Option{.name = "--version",
           .request = Request::VERSION,
           .help = "print the program's name and version and exit"},
};

// --help lists each option's name, and the value it takes, in a column
// this wide, and its help beside it.
constexpr std::size_t kNameWidth = 9;

// Returns the width of `option`'s name and value in --help.
constexpr std::size_t name_width(const Option& option) {
  return option.name.size() +
         (option.value.empty() ? 0 : 1 + option.value.size());
}

// Returns whether `option` does exactly one thing, names its value if and
// only if it takes one, and has its say in --help, its name and value
// fitting the column.
constexpr bool well_formed(const Option& option) {
  const int things = (option.flag != nullptr ? 1 : 0) +
                     (option.number != nullptr ? 1 : 0) +
                     (option.request != Request::PLAY ? 1 : 0);
  return things == 1 && (option.number != nullptr) != option.value.empty() &&
         option.name.starts_with("--") && name_width(option) <= kNameWidth &&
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
    "Options may come in any order, and more than once; the last --seed\n"
    "counts.  The first --help or --version is answered in place of a\n"
    "game; an argument that is no option, or a seed that is no such\n"
    "number, is an error, whatever else is given.\n";

// Returns the option named `name`, or null.
const Option* find_option(std::string_view name) {
  const auto* found = std::find_if(
      kOptions.begin(), kOptions.end(),
      [name](const Option& option) { return option.name == name; });
  return found == kOptions.end() ? nullptr : found;
}

// Returns the number that `digits` write in decimal, or nothing unless
// they are one or more of 0 to 9 alone, writing a number below 2^64.
std::optional<std::uint64_t> decimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (number > (kMost - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  return number;
}

void write_usage(std::ostream& out) {
  out << "Usage: fishbowl";
  for (const Option& option : kOptions) {
    out << " [" << option.name;
    if (!option.value.empty()) out << ' ' << option.value;
    out << ']';
  }
  out << '\n';
}

// Writes `option` as a line of --help, its help's further lines indented
// to stand under the first.
void write_option(std::ostream& out, const Option& option) {
  const std::string indent(2 + kNameWidth + 2, ' ');  // where help starts
  out << "  " << option.name;
  if (!option.value.empty()) out << ' ' << option.value;
  out << indent.substr(2 + name_width(option));
  for (const char c : option.help) {
    out << c;
    if (c == '\n') out << indent;
  }
  out << '\n';
}

}  // namespace

CommandLine read_command_line(std::span<char* const> args) {
  CommandLine line;
  for (std::size_t at = 0; at < args.size(); ++at) {
    assert(args[at] != nullptr && "a null argument");
    const std::string_view arg = args[at];
    const std::size_t equals = arg.find('=');
    const Option* option = find_option(arg.substr(0, equals));
    if (option == nullptr ||
        (equals != std::string_view::npos && option->number == nullptr)) {
      return CommandLine{.request = Request::MISUSE, .unexpected = arg};
    }
    if (option->number != nullptr) {
      std::string_view value;
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (at + 1 < args.size()) {
        assert(args[at + 1] != nullptr && "a null argument");
        value = args[++at];
      } else {
        return CommandLine{.request = Request::NO_VALUE,
                           .option = option->name};
      }
      const std::optional<std::uint64_t> number = decimal(value);
      if (!number) {
        return CommandLine{.request = Request::BAD_VALUE,
                           .unexpected = value,
                           .option = option->name};
      }
      line.game.*(option->number) = number;
    } else if (option->flag != nullptr) {
      line.game.*(option->flag) = true;
    } else if (line.request == Request::PLAY) {
      line.request = option->request;
    }
  }
  return line;
}

int answer(const CommandLine& line, std::ostream& out, std::ostream& err) {
  assert(line.request != Request::PLAY && "a game is no answer");
  if (line.request == Request::HELP) {
    write_usage(out);
    out << '\n' << kDescription << '\n';
    for (const Option& option : kOptions) write_option(out, option);
    out << '\n' << kOrder;
    return EXIT_SUCCESS;
  }
  if (line.request == Request::VERSION) {
    out << "fishbowl " << FISHBOWL_VERSION << '\n';
    return EXIT_SUCCESS;
  }
  // What was given is shown so that it cannot act on the terminal or pass
  // for another.
  err << "fishbowl: ";
  if (line.request == Request::MISUSE) {
    err << "unexpected argument '" << printable(line.unexpected) << '\'';
  } else {
    err << line.option << " needs a number from 0 to "
        << std::numeric_limits<std::uint64_t>::max();
    if (line.request == Request::BAD_VALUE) {
      err << ", not '" << printable(line.unexpected) << '\'';
    }
  }
  err << '\n';
  write_usage(err);
  return kUsageError;
}

}  // namespace fishbowl
