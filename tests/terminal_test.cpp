// The real game at a pseudo-terminal, as a person plays it.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "child.hpp"
#include "dialogue.hpp"

namespace fishbowl::testing {
namespace {

class Terminal {
 public:
  // Starts `path` with `args` at a new terminal, with `library` preloaded
  // when it is given.
  explicit Terminal(const char* path, const char* library = nullptr,
                    const std::vector<std::string>& args = {}) {
    std::vector<std::string> words = command(path, args);
    const std::vector<char*> argv = argv_of(words);
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (library != nullptr) preload(library);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Returns whether a pseudo-terminal could be opened and the program
  // started at it.
  bool started() const { return pid_ > 0 && master_ >= 0; }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  // Returns true once the screen so far shows `text` `times` times, or
  // false after ten seconds or when the program has closed the terminal
  // without it.
  bool shows(const std::string& text, std::size_t times = 1) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      std::size_t seen = 0;
      for (std::size_t at = screen_.find(text); at != std::string::npos;
           at = screen_.find(text, at + 1)) {
        ++seen;
      }
      if (seen >= times) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd polled{master_, POLLIN, 0};
      if (left.count() <= 0 ||
          poll(&polled, 1, static_cast<int>(left.count())) <= 0) {
        return false;
      }
      std::array<char, 1024> chunk{};
      const ssize_t got = read(master_, chunk.data(), chunk.size());
      if (got <= 0) return false;  // EIO: the program has gone
      screen_.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return true;
  }

  const std::string& screen() const { return screen_; }

  // Waits for the program to end and returns its exit status.
  int status() {
    int raw = 0;
    waitpid(pid_, &raw, 0);
    pid_ = -1;
    return exit_status(raw);
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string screen_;
};

constexpr const char* kNoTerminal = "no pseudo-terminal can be opened here";

TEST(Terminal, TakesTypedAnswersAndEndsOnCtrlD) {
  Terminal terminal(FISHBOWL_PATH);
  if (!terminal.started()) GTEST_SKIP() << kNoTerminal;
  ASSERT_TRUE(terminal.shows("Welcome to the Go Fish Game!\r\n"));
  ASSERT_TRUE(terminal.shows(kPrompt));
  terminal.type("0\r");  // Enter sends a carriage return
  ASSERT_TRUE(
      terminal.shows("Computer does not have Xs. Go fish.\r\n"
                     "Computer's Turn... \r\n"));
  ASSERT_TRUE(terminal.shows(std::string("Human's Turn: "), 2));
  terminal.type("hello\r");
  ASSERT_TRUE(terminal.shows(
      "Please enter a rank: 2-10, A/1, J/11, Q/12 or K/13.\r\n"));
  terminal.type("\x04");  // Ctrl-D on an empty line: end of input
  // The prompt's line is ended first, so the message starts a line.
  ASSERT_TRUE(terminal.shows(kHint.substr(0, kHint.size() - 1) + "\r\n" +
                             kPrompt +
                             "\r\nInput ended before the game was over\r\n"));
  EXPECT_EQ(terminal.status(), 1);
}

TEST(Terminal, AnAnswerEndedByCtrlDHasItsReplyOnALineOfItsOwn) {
  Terminal terminal(FISHBOWL_PATH);
  if (!terminal.started()) GTEST_SKIP() << kNoTerminal;
  ASSERT_TRUE(terminal.shows(kPrompt));
  // Ctrl-D after text hands it over without a line break; a second one
  // ends the input there.
  terminal.type("0\x04\x04");
  ASSERT_TRUE(terminal.shows(kPrompt +
                             "0\r\nComputer does not have Xs. Go fish.\r\n"
                             "Computer's Turn... \r\n"));
  // The terminal's end of input ended that answer, not the game: the next
  // is read as ever.
  ASSERT_TRUE(terminal.shows(kPrompt, 2));
  terminal.type("0\r");
  ASSERT_TRUE(terminal.shows("Computer does not have Xs. Go fish.\r\n", 2));
  terminal.type("\x04");
  EXPECT_EQ(terminal.status(), 1);
}

// Returns whether `screen` shows each of `parts`, in their order.
bool in_order(const std::string& screen,
              std::initializer_list<std::string> parts) {
  std::size_t at = 0;
  for (const std::string& part : parts) {
    at = screen.find(part, at);
    if (at == std::string::npos) return false;
    at += part.size();
  }
  return true;
}

TEST(Terminal, AVerboseTableShowsTheCountsAndTheCardDrawn) {
  Terminal terminal(FISHBOWL_PATH, nullptr, {"--verbose"});
  if (!terminal.started()) GTEST_SKIP() << kNoTerminal;
  ASSERT_TRUE(terminal.shows(kPrompt));
  terminal.type("0\r");
  ASSERT_TRUE(terminal.shows(kPrompt, 2));
  const std::string& screen = terminal.screen();
  EXPECT_TRUE(in_order(
      screen,
      {"Working game\r\nGame number ",
       ": play it again with the same options and --seed ",
       ".\r\n"
       "Round: 1, Human Score: 0, Computer Score: 0, Computer's cards: 7, "
       "Deck: 38\r\n"
       "Human's Turn: ",
       kPrompt + "0\r\nComputer does not have Xs. Go fish.\r\nHuman draws ",
       "Computer's Turn... \r\n", "Round: 2, Human Score: ", ", Deck: 3",
       "\r\nHuman's Turn: ", kPrompt}))
      << screen;
  // The card drawn by its name alone, on a line of its own.
  EXPECT_TRUE(std::regex_search(
      screen, std::regex("\nHuman draws (10|[2-9AJQK])[HDSC]\\.\r\n")))
      << screen;
  terminal.type("\x04");
  EXPECT_EQ(terminal.status(), 1);
}

TEST(Terminal, BytesThatAreNotUtf8StopOnALineOfTheirOwn) {
  Terminal terminal(FISHBOWL_PATH);
  if (!terminal.started()) GTEST_SKIP() << kNoTerminal;
  ASSERT_TRUE(terminal.shows(kPrompt));
  terminal.type("\xFF\r");
  // The terminal echoes the line and its Enter; the game's own line break
  // follows, and only then the message.
  ASSERT_TRUE(terminal.shows(
      kPrompt +
      "\xFF\r\n\r\nString wrong: stream did not contain valid UTF-8\r\n"));
  EXPECT_EQ(terminal.status(), 101);
}

TEST(Terminal, TheGreetingComesBeforeWhatTheSystemRefused) {
  const std::pair<const char*, std::string> cases[] = {
      {NO_ENTROPY_SHIM,
       "fishbowl: cannot read entropy from the system: Function not "
       "implemented\r\n"},
      {NO_MEMORY_SHIM, "fishbowl: out of memory\r\n"},
  };
  for (const auto& [shim, message] : cases) {
    Terminal terminal(FISHBOWL_PATH, shim);
    if (!terminal.started()) GTEST_SKIP() << kNoTerminal;
    EXPECT_TRUE(terminal.shows("Working game\r\n" + message)) << message;
    EXPECT_EQ(terminal.status(), 1);
  }
}

}  // namespace
}  // namespace fishbowl::testing
