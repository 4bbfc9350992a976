#include "command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fishbowl {
namespace {

// What the flags do to the game cannot be seen in its dialogue, which is
// the same word for word; so they are checked here, where the program
// hands them on.
TEST(CommandLine, TurnsOnTheFlagOfEveryOptionGiven) {
  const struct {
    std::vector<std::string> args;
    bool smart;
  } cases[] = {
      {{}, false},
      {{"--smart"}, true},
      {{"--smart", "--smart"}, true},
  };
  for (auto c : cases) {
    std::vector<char*> argv;
    for (std::string& arg : c.args) argv.push_back(arg.data());
    const CommandLine line = read_command_line(argv);
    EXPECT_EQ(line.request, CommandLine::Request::PLAY) << c.args.size();
    EXPECT_EQ(line.game.smart, c.smart) << c.args.size();
  }
}

}  // namespace
}  // namespace fishbowl
