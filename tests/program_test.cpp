#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "child.hpp"
#include "dialogue.hpp"

namespace fishbowl::testing {
namespace {

const std::string kGame = FISHBOWL_PATH;
const std::string kBanner = FISHBOWL_BANNER_PATH;

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (auto at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// Answers that always go fishing, enough for the longest such game: every
// cycle then takes at least one card from the 38 left after the deal.
std::string fishing_answers() {
  std::string answers;
  for (int i = 0; i < 38; ++i) answers += "0\n";
  return answers;
}

TEST(Program, BannerGreetsAndExits) {
  const Outcome outcome = run(kBanner, "7\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, kGreeting);
  EXPECT_EQ(outcome.err, "");
}

TEST(Program, PlaysAWholeGameToTheReport) {
  const Outcome outcome = run(kGame, fishing_answers());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_TRUE(outcome.out.starts_with(kGreeting + "Human's Turn: "));
  EXPECT_EQ(count(outcome.out, "Human's Turn: "), count(outcome.out, kPrompt));
  EXPECT_EQ(count(outcome.out, "Human's Turn: "),
            count(outcome.out, "Computer's Turn... \n"));
  // The report closes the output, and agrees with itself.
  const std::size_t at = outcome.out.rfind("Game Over.\n");
  ASSERT_NE(at, std::string::npos);
  int human = -1;
  int computer = -1;
  ASSERT_EQ(std::sscanf(outcome.out.c_str() + at,
                        "Game Over.\nHuman Score: %d\nComputer Score: %d\n",
                        &human, &computer),
            2);
  EXPECT_EQ(outcome.out.substr(at), expected_report(human, computer));
  EXPECT_LE(human + computer, 13);
}

TEST(Program, StopsOnInputItCannotPlayOn) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string err;
    std::string out_end;
  };
  const Case cases[] = {
      {"no input", "", 1, "Input ended before the game was over\n",
       kPrompt + "\n"},
      {"input ends after blank lines", "\n \n", 1,
       "Input ended before the game was over\n", kPrompt + "\n"},
      {"bytes that are not UTF-8", "\xC0\xB7\n", 101,
       "String wrong: stream did not contain valid UTF-8\n", kPrompt},
      {"a bad byte after a turn", "0\n7\xFF\n", 101,
       "String wrong: stream did not contain valid UTF-8\n", kPrompt},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run(kGame, c.input);
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(outcome.err, c.err) << c.name;
    EXPECT_TRUE(outcome.out.starts_with(kGreeting)) << c.name;
    EXPECT_TRUE(outcome.out.ends_with(c.out_end)) << c.name << ":\n" << outcome.out;
  }
}

TEST(Program, ReadErrorOnADirectoryIsUnreadableInput) {
  const int directory = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(directory, 0);
  Child child(kGame, directory);
  close(directory);
  const Outcome outcome = child.finish();
  EXPECT_EQ(outcome.status, 101);
  EXPECT_EQ(outcome.err, "String wrong: Is a directory\n");
  EXPECT_TRUE(outcome.out.ends_with(kPrompt));
}

TEST(Program, OutputThatCannotBeWrittenIsAFailure) {
  for (const std::string& program : {kGame, kBanner}) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    Child child(program, -1, full);
    close(full);
    child.write(fishing_answers());
    const Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 1) << program;
    EXPECT_EQ(outcome.err, "fishbowl: write error: No space left on device\n")
        << program;
  }
}

TEST(Program, ShowsThePromptBeforeWaitingForTheAnswer) {
  using std::chrono::seconds;
  Child child(kGame);
  ASSERT_TRUE(child.wait_for_output(kGreeting + "Human's Turn: ", seconds(10)));
  ASSERT_TRUE(child.wait_for_output(kPrompt, seconds(10)));
  child.write("0\n");
  ASSERT_TRUE(child.wait_for_output("Computer's Turn... \n", seconds(10)));
  ASSERT_TRUE(child.wait_for_output(kPrompt + "Computer does not have Xs. Go fish.\n",
                                    seconds(10)));
  child.write(fishing_answers());
  EXPECT_EQ(child.finish().status, 0);
}

}  // namespace
}  // namespace fishbowl::testing
