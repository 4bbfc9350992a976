#include "command_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fishbowl {
namespace {

// Returns what `args` ask for.
CommandLine read(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return read_command_line(argv);
}

// Returns `args` as a shell would show them, for a test's messages.
std::string shown(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) line += " '" + arg + "'";
  return line;
}

// What --smart does to the game cannot be seen in its dialogue, which is
// the same word for word; so the flags are checked here, where the
// program hands them on, each turned on by its own option alone, and so
// is the seed, the last one given.
TEST(CommandLine, HandsOnWhatEveryOptionGivenSets) {
  constexpr std::uint64_t kMost = 18446744073709551615U;
  const struct {
    std::vector<std::string> args;
    bool smart;
    bool verbose;
    std::optional<std::uint64_t> seed;
  } cases[] = {
      {{}, false, false, std::nullopt},
      {{"--smart"}, true, false, std::nullopt},
      {{"--smart", "--smart"}, true, false, std::nullopt},
      {{"--verbose"}, false, true, std::nullopt},
      {{"--verbose", "--smart"}, true, true, std::nullopt},
      {{"--smart", "--verbose"}, true, true, std::nullopt},
      {{"--seed", "0"}, false, false, 0},
      {{"--seed=0"}, false, false, 0},
      {{"--seed", "1234"}, false, false, 1234},
      {{"--seed=1234", "--smart"}, true, false, 1234},
      {{"--verbose", "--seed", "18446744073709551615"}, false, true, kMost},
      {{"--seed=18446744073709551615"}, false, false, kMost},
      {{"--seed", "00018446744073709551615"}, false, false, kMost},
      {{"--seed", "007"}, false, false, 7},
      {{"--seed", "000"}, false, false, 0},
      // The last seed counts.
      {{"--seed", "1", "--seed=2"}, false, false, 2},
      {{"--seed=2", "--smart", "--seed", "1"}, true, false, 1},
  };
  for (auto c : cases) {
    const CommandLine line = read(c.args);
    EXPECT_EQ(line.request, CommandLine::Request::PLAY) << shown(c.args);
    EXPECT_EQ(line.game.smart, c.smart) << shown(c.args);
    EXPECT_EQ(line.game.verbose, c.verbose) << shown(c.args);
    EXPECT_EQ(line.game.seed, c.seed) << shown(c.args);
  }
}

// A seed that is not a number from 0 to 2^64 - 1 in decimal digits alone
// is a usage error that names it, wherever it stands and whatever else
// is given; a --seed with nothing after it has a message of its own.  The
// first misuse on the line is the one named.
TEST(CommandLine, RefusesEverySeedThatIsNoSuchNumber) {
  const std::string usage =
      "Usage: fishbowl [--smart] [--verbose] [--seed N] [--help] [--version]\n";
  const std::string needs =
      "fishbowl: --seed needs a number from 0 to 18446744073709551615";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--seed", "-1"}, needs + ", not '-1'\n"},
      {{"--seed=-0"}, needs + ", not '-0'\n"},
      {{"--seed", "+5"}, needs + ", not '+5'\n"},
      {{"--seed", "18446744073709551616"},
       needs + ", not '18446744073709551616'\n"},
      {{"--seed", "99999999999999999999"},
       needs + ", not '99999999999999999999'\n"},
      {{"--seed", "184467440737095516150"},
       needs + ", not '184467440737095516150'\n"},
      {{"--seed", ""}, needs + ", not ''\n"},
      {{"--seed="}, needs + ", not ''\n"},
      {{"--seed", "12x"}, needs + ", not '12x'\n"},
      {{"--seed", "12 "}, needs + ", not '12 '\n"},
      {{"--seed", " 12"}, needs + ", not ' 12'\n"},
      {{"--seed", "0x10"}, needs + ", not '0x10'\n"},
      {{"--seed", "1e3"}, needs + ", not '1e3'\n"},
      {{"--seed", "1.0"}, needs + ", not '1.0'\n"},
      {{"--seed=5=6"}, needs + ", not '5=6'\n"},
      {{"--seed", "\u0661"}, needs + ", not '\u0661'\n"},  // Arabic-Indic one
      {{"--seed", "7\n"}, needs + ", not '7\\n'\n"},
      {{"--seed", "7\u202E"}, needs + ", not '7\\u202e'\n"},
      // The argument after --seed is its value, whatever it is.
      {{"--seed", "--smart"}, needs + ", not '--smart'\n"},
      {{"--seed", "--help"}, needs + ", not '--help'\n"},
      {{"--seed"}, needs + "\n"},
      {{"--smart", "--seed"}, needs + "\n"},
      // A bad seed anywhere, even where a later one would count.
      {{"--seed", "x", "--seed", "1"}, needs + ", not 'x'\n"},
      {{"--seed", "1", "--seed", "x"}, needs + ", not 'x'\n"},
      {{"--help", "--seed", "x"}, needs + ", not 'x'\n"},
      {{"--seed", "x", "--version"}, needs + ", not 'x'\n"},
      {{"--version", "--seed"}, needs + "\n"},
      {{"--seed", "x", "y"}, needs + ", not 'x'\n"},
      {{"y", "--seed", "x"}, "fishbowl: unexpected argument 'y'\n"},
      // Only --seed takes a value.
      {{"--smart=1"}, "fishbowl: unexpected argument '--smart=1'\n"},
      {{"--help=x"}, "fishbowl: unexpected argument '--help=x'\n"},
      {{"--seeds", "1"}, "fishbowl: unexpected argument '--seeds'\n"},
      {{"--seed1"}, "fishbowl: unexpected argument '--seed1'\n"},
      {{"-s", "1"}, "fishbowl: unexpected argument '-s'\n"},
  };
  for (auto c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(answer(read(c.args), out, err), 2) << shown(c.args);
    EXPECT_EQ(out.str(), "") << shown(c.args);
    EXPECT_EQ(err.str(), c.err + usage) << shown(c.args);
  }
}

// --help and --version answer in place of a game wherever they stand
// among seeds.
TEST(CommandLine, AnswersHelpAndVersionWhereverTheyStand) {
  const struct {
    std::vector<std::string> args;
    CommandLine::Request request;
  } cases[] = {
      {{"--seed", "1", "--help"}, CommandLine::Request::HELP},
      {{"--help", "--seed=1"}, CommandLine::Request::HELP},
      {{"--version", "--seed", "1", "--help"}, CommandLine::Request::VERSION},
      {{"--seed=1", "--version"}, CommandLine::Request::VERSION},
  };
  for (auto c : cases) {
    EXPECT_EQ(read(c.args).request, c.request) << shown(c.args);
  }
}

}  // namespace
}  // namespace fishbowl
