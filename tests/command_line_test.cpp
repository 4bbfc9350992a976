#include "command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fishbowl {
namespace {

// What --smart does to the game cannot be seen in its dialogue, which is
// the same word for word; so the flags are checked here, where the
// program hands them on, each turned on by its own option alone.
TEST(CommandLine, TurnsOnTheFlagOfEveryOptionGiven) {
  const struct {
    std::vector<std::string> args;
    bool smart;
    bool verbose;
  } cases[] = {
      {{}, false, false},
      {{"--smart"}, true, false},
      {{"--smart", "--smart"}, true, false},
      {{"--verbose"}, false, true},
      {{"--verbose", "--smart"}, true, true},
      {{"--smart", "--verbose"}, true, true},
  };
  for (auto c : cases) {
    std::vector<char*> argv;
    for (std::string& arg : c.args) argv.push_back(arg.data());
    const CommandLine line = read_command_line(argv);
    EXPECT_EQ(line.request, CommandLine::Request::PLAY) << c.args.size();
    EXPECT_EQ(line.game.smart, c.smart) << c.args.size();
    EXPECT_EQ(line.game.verbose, c.verbose) << c.args.size();
  }
}

}  // namespace
}  // namespace fishbowl
