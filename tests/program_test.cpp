#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "child.hpp"
#include "dialogue.hpp"

namespace fishbowl::testing {
namespace {

using std::chrono::seconds;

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

// The lines only a verbose table writes, each with a part no other line
// has.
const std::string kStatus = ", Computer's cards: ";
const std::string kDraw = "Human draws ";
const std::string kHumanSet = "Human lays down ";
const std::string kComputerSet = "Computer lays down ";

// Returns the line with which a verbose game names its number.
std::string number_line(const std::string& number) {
  return "Game number " + number +
         ": play it again with the same options and --seed " + number + ".\n";
}

// Returns the number that a verbose game names after the greeting, or
// nothing if it names none.
std::optional<std::string> game_number(const std::string& out) {
  const std::string before = kGreeting + "Game number ";
  if (!out.starts_with(before)) return std::nullopt;
  const std::size_t digits = out.find_first_not_of("0123456789", before.size());
  const std::string number = out.substr(before.size(), digits - before.size());
  if (number.empty() ||
      out.compare(kGreeting.size(), number_line(number).size(),
                  number_line(number)) != 0) {
    return std::nullopt;
  }
  return number;
}

// Checks that `outcome` is a whole game from the greeting to the report,
// with a computer's turn after every person's turn and nothing lost; at a
// verbose table, with the game's number before the first round, and the
// round's number, the scores and counts before every person's turn, the
// person's draws named and every set laid down said, and else with none
// of these.
void expect_whole_game(const Outcome& outcome, bool verbose = false) {
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  std::string head = kGreeting;
  if (verbose) {
    const std::optional<std::string> number = game_number(outcome.out);
    EXPECT_TRUE(number) << outcome.out.substr(0, 200);
    head += number_line(number.value_or("")) +
            "Round: 1, Human Score: 0, Computer Score: 0, Computer's cards: 7, "
            "Deck: 38\n";
  }
  EXPECT_TRUE(outcome.out.starts_with(head + "Human's Turn: "));
  const std::size_t turns = count(outcome.out, "Human's Turn: ");
  EXPECT_GE(turns, 1U);
  EXPECT_EQ(count(outcome.out, "\n" + kPrompt), count(outcome.out, kPrompt));
  EXPECT_EQ(turns, count(outcome.out, "Computer's Turn... \n"));
  // The report closes the output: both scores, then a winner or a tie.
  const std::size_t report = outcome.out.rfind("Game Over.\n");
  ASSERT_NE(report, std::string::npos) << outcome.out;
  unsigned human = 0;
  unsigned computer = 0;
  std::array<char, 64> last{};
  ASSERT_EQ(
      std::sscanf(outcome.out.c_str() + report,
                  "Game Over.\nHuman Score: %u\nComputer Score: %u\n%63[^\n]",
                  &human, &computer, last.data()),
      3);
  const std::string winner = last.data();
  EXPECT_LE(human + computer, 13U);
  EXPECT_TRUE(winner.starts_with("Human Wins with a score of: ") ||
              winner.starts_with("Computer Wins with a score of: ") ||
              winner == "It's a tie!")
      << winner;
  EXPECT_TRUE(outcome.out.ends_with(winner + "\n"));
  if (verbose) {
    EXPECT_EQ(count(outcome.out, "\n" + kDraw), count(outcome.out, kDraw));
    EXPECT_LE(count(outcome.out, kDraw), turns);
    EXPECT_EQ(count(outcome.out, kStatus), turns);
    EXPECT_EQ(count(outcome.out, "\nRound: "), turns);
    EXPECT_NE(outcome.out.find("\nRound: " + std::to_string(turns) +
                               ", Human Score: "),
              std::string::npos);
    EXPECT_EQ(count(outcome.out, "Game number "), 1U);
    EXPECT_EQ(count(outcome.out, kHumanSet), human);
    EXPECT_EQ(count(outcome.out, kComputerSet), computer);
  } else {
    for (const std::string& part :
         {kStatus, kDraw, kHumanSet, kComputerSet, std::string("Game number "),
          std::string("Round: ")}) {
      EXPECT_EQ(count(outcome.out, part), 0U) << part;
    }
  }
}

TEST(Program, BannerGreetsAndExits) {
  const Outcome outcome = run(kBanner, "7\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, kGreeting);
  EXPECT_EQ(outcome.err, "");
}

TEST(Program, PlaysAWholeGameToTheReport) {
  expect_whole_game(run(kGame, fishing_answers()));
  expect_whole_game(run(kGame, fishing_answers(), Launch{.args = {"--smart"}}));
  expect_whole_game(
      run(kGame, fishing_answers(), Launch{.args = {"--verbose"}}), true);
}

TEST(Program, TwoRunsDealDifferentGames) {
  const Outcome first = run(kGame, fishing_answers());
  const Outcome second = run(kGame, fishing_answers());
  expect_whole_game(first);
  expect_whole_game(second);
  // Two fresh shuffles that deal alike are far too rare to meet here.
  EXPECT_NE(first.out, second.out);
}

// Each command line asks for a game, an answer or nothing but an error,
// alike from both programs; where a game is asked for, the banner only
// greets.
TEST(Program, AnswersEveryCommandLine) {
  const std::string usage =
      "Usage: fishbowl [--smart] [--verbose] [--seed N] [--help] "
      "[--version]\n";
  const std::string help =
      usage +
      "\n"
      "Play the card game Go Fish against the computer.  On your turn you "
      "see\n"
      "your hand and ask for a rank by typing 2-10, A/1, J/11, Q/12 or K/13;\n"
      "the computer hands over every card of that rank, or you go fish.  "
      "Four\n"
      "cards of one rank make a set worth a point, and when the deck runs "
      "out\n"
      "the higher score wins.  The game reads its answers from standard "
      "input\n"
      "and ends early when the input does; see fishbowl(6).\n"
      "\n"
      "  --smart    play against a computer that pictures your hand from "
      "what\n"
      "             the table has shown and how you play, and asks for what\n"
      "             should gain it most, instead of one that asks at random\n"
      "  --verbose  show the table as players see it: the game's number, "
      "your\n"
      "             hand sorted, the card you draw, every set laid down, and\n"
      "             before each of your turns the round, both scores and how\n"
      "             many cards the computer holds and the deck has left\n"
      "  --seed N   play game number N, from 0 to 2^64 - 1: the same number\n"
      "             deals the same cards and gives the computer the same\n"
      "             chances, so the same answers play the same game again;\n"
      "             also --seed=N\n"
      "  --help     print this help and exit\n"
      "  --version  print the program's name and version and exit\n"
      "\n"
      "Options may come in any order, and more than once; the last --seed\n"
      "counts.  The first --help or --version is answered in place of a\n"
      "game; an argument that is no option, or a seed that is no such\n"
      "number, is an error, whatever else is given.\n";
  const std::string version = "fishbowl " FISHBOWL_VERSION "\n";
  const auto unexpected = [&usage](const std::string& shown) {
    return "fishbowl: unexpected argument '" + shown + "'\n" + usage;
  };
  const std::string needs =
      "fishbowl: --seed needs a number from 0 to 18446744073709551615";
  const auto bad_seed = [&usage, &needs](const std::string& shown) {
    return needs + ", not '" + shown + "'\n" + usage;
  };
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;  // kGreeting: a game, which the banner only greets
    std::string err;
  };
  const Case cases[] = {
      {{}, 0, kGreeting, ""},
      {{"--smart", "--smart"}, 0, kGreeting, ""},
      {{"--verbose"}, 0, kGreeting, ""},
      {{"--verbose", "--smart"}, 0, kGreeting, ""},
      {{"--smart", "--verbose", "--verbose"}, 0, kGreeting, ""},
      // The first --help or --version wins, wherever it stands.
      {{"--help"}, 0, help, ""},
      {{"--smart", "--help"}, 0, help, ""},
      {{"--help", "--smart", "--help"}, 0, help, ""},
      {{"--help", "--version"}, 0, help, ""},
      {{"--version"}, 0, version, ""},
      {{"--smart", "--version", "--smart"}, 0, version, ""},
      {{"--verbose", "--help"}, 0, help, ""},
      {{"--version", "--help"}, 0, version, ""},
      // Any argument that is no option, the first of them named, and
      // only whole names taken.
      {{"x"}, 2, "", unexpected("x")},
      {{""}, 2, "", unexpected("")},
      {{"-h"}, 2, "", unexpected("-h")},
      {{"--smar"}, 2, "", unexpected("--smar")},
      {{"--smartt"}, 2, "", unexpected("--smartt")},
      {{"--verbos"}, 2, "", unexpected("--verbos")},
      {{"--verbose", "-v"}, 2, "", unexpected("-v")},
      {{"--Help"}, 2, "", unexpected("--Help")},
      {{"--smart", "x", "y"}, 2, "", unexpected("x")},
      {{"--help", "x"}, 2, "", unexpected("x")},
      {{"x", "--version"}, 2, "", unexpected("x")},
      // No argument can act on the terminal, split the message, or turn
      // or hide the text after it.
      {{"\x1B]0;x\a\x1B[2J\n\x80"},
       2,
       "",
       unexpected("\\033]0;x\\a\\033[2J\\n\\x80")},
      {{"\u202Egnp.exe\u200B"}, 2, "", unexpected("\\u202egnp.exe\\u200b")},
      {{"--sm\u00ADart"}, 2, "", unexpected("--sm\\u00adart")},
      {{"--smart\U000E0020"}, 2, "", unexpected("--smart\\U000e0020")},
      // A seed, in either form, the last one counting; or else a usage
      // error that names it, whatever else is given.
      {{"--seed", "0"}, 0, kGreeting, ""},
      {{"--seed=18446744073709551615", "--smart", "--verbose"},
       0,
       kGreeting,
       ""},
      {{"--seed", "x", "--seed", "1"}, 2, "", bad_seed("x")},
      {{"--seed", "1", "--help"}, 0, help, ""},
      {{"--version", "--seed=7"}, 0, version, ""},
      {{"--seed", "-1"}, 2, "", bad_seed("-1")},
      {{"--seed", "18446744073709551616"},
       2,
       "",
       bad_seed("18446744073709551616")},
      {{"--seed="}, 2, "", bad_seed("")},
      {{"--seed", "12x"}, 2, "", bad_seed("12x")},
      {{"--seed", "\x1B[2J"}, 2, "", bad_seed("\\033[2J")},
      {{"--smart", "--seed"}, 2, "", needs + "\n" + usage},
      {{"--help", "--seed", "x"}, 2, "", bad_seed("x")},
      {{"--seed", "--version"}, 2, "", bad_seed("--version")},
  };
  for (const std::string& program : {kGame, kBanner}) {
    for (const Case& c : cases) {
      std::string name = program;
      for (const std::string& arg : c.args) name += " '" + arg + "'";
      const Outcome outcome =
          run(program, fishing_answers(), Launch{.args = c.args});
      if (program == kGame && c.out == kGreeting) {
        SCOPED_TRACE(name);
        expect_whole_game(outcome, std::find(c.args.begin(), c.args.end(),
                                             "--verbose") != c.args.end());
        continue;
      }
      EXPECT_EQ(outcome.status, c.status) << name;
      EXPECT_EQ(outcome.out, c.out) << name;
      EXPECT_EQ(outcome.err, c.err) << name;
    }
  }
}

// Answers that ask for a few ranks, then go fishing to the end.
const std::string kAsking = "7\n1\n13\n12\n" + fishing_answers();

// The same seed and the same answers give the same dialogue, byte for
// byte, with either computer at either table, and another seed another
// game.
TEST(Program, ASeedReplaysItsGameWordForWord) {
  const struct {
    std::vector<std::string> args;
    bool verbose;
    std::string number;
  } cases[] = {
      {{"--seed", "42"}, false, "42"},
      {{"--seed=42", "--smart"}, false, "42"},
      {{"--verbose", "--seed", "0042"}, true, "42"},
      {{"--smart", "--verbose", "--seed=18446744073709551615"},
       true,
       "18446744073709551615"},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const std::string& arg : c.args) name += " " + arg;
    SCOPED_TRACE(name);
    const Outcome first = run(kGame, kAsking, Launch{.args = c.args});
    expect_whole_game(first, c.verbose);
    EXPECT_EQ(run(kGame, kAsking, Launch{.args = c.args}).out, first.out);
    if (c.verbose) {
      EXPECT_EQ(game_number(first.out), c.number);
    }
  }
  EXPECT_NE(run(kGame, kAsking, Launch{.args = {"--seed", "42"}}).out,
            run(kGame, kAsking, Launch{.args = {"--seed", "43"}}).out);
}

// A verbose game without a seed names its number before the first hand,
// and the same options with that number play the same game again.
TEST(Program, TheNumberOfAVerboseGameReplaysIt) {
  for (const bool smart : {false, true}) {
    SCOPED_TRACE(smart ? "smart" : "random");
    std::vector<std::string> args = {"--verbose"};
    if (smart) args.emplace_back("--smart");
    const Outcome first = run(kGame, kAsking, Launch{.args = args});
    expect_whole_game(first, true);
    const std::optional<std::string> number = game_number(first.out);
    ASSERT_TRUE(number);
    args.insert(args.end(), {"--seed", *number});
    const Outcome again = run(kGame, kAsking, Launch{.args = args});
    EXPECT_EQ(again.out, first.out);
  }
}

TEST(Program, StopsOnInputItCannotPlayOn) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"no input", "", 1, "Input ended before the game was over\n"},
      {"input ends after blank lines", "\n \n", 1,
       "Input ended before the game was over\n"},
      {"bytes that are not UTF-8", "\xC0\xB7\n", 101,
       "String wrong: stream did not contain valid UTF-8\n"},
      {"a bad byte after a turn", "0\n7\xFF\n", 101,
       "String wrong: stream did not contain valid UTF-8\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run(kGame, c.input);
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(outcome.err, c.err) << c.name;
    EXPECT_TRUE(outcome.out.starts_with(kGreeting)) << c.name;
    // The prompt's line is ended before the message.
    EXPECT_TRUE(outcome.out.ends_with(kPrompt + "\n")) << c.name;
  }
}

// A bad byte ends the game at once, though the line it is in goes on
// without end: the input is kept open and no line break ever comes.
TEST(Program, StopsAtABadByteWithoutWaitingForTheLineToEnd) {
  Child child(kGame);
  child.write("0\n7\xFF" + std::string(1000, 'x'));
  // Far longer than the game takes; a game still waiting for the line is
  // killed then, and fails on its status.
  const Outcome outcome = child.wait(seconds(30));
  EXPECT_EQ(outcome.status, 101);
  EXPECT_EQ(outcome.err, "String wrong: stream did not contain valid UTF-8\n");
  EXPECT_TRUE(outcome.out.ends_with(kPrompt + "\n"));
}

// Returns the outcome of the game on `size` bytes of `fill` and then
// `rest`, written a megabyte at a time, so that this process never holds
// the long line whole.
Outcome run_long_line(char fill, std::size_t size, const std::string& rest) {
  const std::string piece(1'000'000, fill);
  Child child(kGame);
  for (std::size_t sent = 0; sent < size; sent += piece.size()) {
    child.write(std::string_view(piece).substr(0, size - sent));
  }
  child.write(rest);
  return child.finish();
}

// 100 MB lines, each followed by what a whole game of fishing needs.
TEST(Program, AnswerLinesOfAnySize) {
  constexpr std::size_t kSize = 100'000'000;
  struct Case {
    const char* name;
    char fill;
    std::size_t size;
    std::string rest;
    std::vector<std::string> replies;  // what may follow the first prompt
  };
  const Case cases[] = {
      {"digits",
       '7',
       2 * kSize,
       "\n",
       {"Computer does not have Xs. Go fish.\n"}},
      {"blanks, then 7",
       ' ',
       kSize,
       "7\n",
       {"Computer has 7s.\n", "Computer does not have 7s. Go fish.\n"}},
      {"zeros, then 7",
       '0',
       kSize,
       "7\n",
       {"Computer has 7s.\n", "Computer does not have 7s. Go fish.\n"}},
      {"letters", 'x', kSize, "\n", {kHint}},
  };
  for (const Case& c : cases) {
    const Outcome outcome =
        run_long_line(c.fill, c.size, c.rest + fishing_answers());
    expect_whole_game(outcome);
    const std::string_view reply =
        std::string_view(outcome.out)
            .substr(outcome.out.find(kPrompt) + kPrompt.size());
    EXPECT_TRUE(std::any_of(
        c.replies.begin(), c.replies.end(),
        [reply](const std::string& r) { return reply.starts_with(r); }))
        << c.name;
  }
  const Outcome bad = run_long_line('x', kSize, "\xFF\n");
  EXPECT_EQ(bad.status, 101);
  EXPECT_EQ(bad.err, "String wrong: stream did not contain valid UTF-8\n");
}

// The program's peak memory is read from its own status at the prompt
// after the line, not from wait4(2), whose figure for a forked child
// counts this process's memory at the fork too.
TEST(Program, ALongLineCostsNoMoreMemoryThanAGame) {
  const auto peak_after_line = [](std::size_t size) {
    Child child(kGame);
    const std::string piece(1'000'000, 'x');
    for (std::size_t sent = 0; sent < size; sent += piece.size()) {
      child.write(piece);
    }
    child.write("x\n");
    EXPECT_TRUE(child.wait_for_output(kHint + kPrompt, seconds(30)));
    const long peak = child.peak_kib();
    child.write(fishing_answers());
    expect_whole_game(child.finish());
    return peak;
  };
  const long ordinary = peak_after_line(0);
  const long long_line = peak_after_line(50'000'000);
  EXPECT_GT(ordinary, 0);
  EXPECT_LE(long_line, ordinary + 2048)
      << "an ordinary game peaks at " << ordinary << " KiB";
}

TEST(Program, ReadErrorOnADirectoryIsUnreadableInput) {
  const int directory = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(directory, 0);
  Child child(kGame, Launch{.stdin_fd = directory});
  close(directory);
  const Outcome outcome = child.finish();
  EXPECT_EQ(outcome.status, 101);
  EXPECT_EQ(outcome.err, "String wrong: Is a directory\n");
  EXPECT_TRUE(outcome.out.ends_with(kPrompt + "\n"));
}

// Lines that never ask for a rank, more than a game could ever take: a
// program that goes on reading after its output failed reads them all.
const std::string kEndlessHints = [] {
  std::string lines;
  for (int i = 0; i < 200'000; ++i) lines += "hello\n";
  return lines;
}();

TEST(Program, StopsAtTheFirstFailedWrite) {
  for (const std::string& program : {kGame, kBanner}) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    Child child(program, Launch{.stdout_fd = full});
    close(full);
    child.write(kEndlessHints);
    const Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 1) << program;
    EXPECT_EQ(outcome.err, "fishbowl: write error: No space left on device\n")
        << program;
  }
}

TEST(Program, AReaderThatGoesAwayEndsTheGame) {
  Child usual(kGame);
  usual.close_output();
  usual.write(kEndlessHints);
  const Outcome killed = usual.finish();
  EXPECT_EQ(killed.status, 128 + SIGPIPE);
  EXPECT_EQ(killed.err, "");

  Child ignoring(kGame, Launch{.ignore_sigpipe = true});
  ignoring.close_output();
  ignoring.write(kEndlessHints);
  const Outcome failed = ignoring.finish();
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "fishbowl: write error: Broken pipe\n");
}

TEST(Program, SaysSoWhenTheSystemRefusesWhatItNeeds) {
  const Outcome no_entropy =
      run(kGame, fishing_answers(), Launch{.preload = NO_ENTROPY_SHIM});
  EXPECT_EQ(no_entropy.status, 1);
  EXPECT_EQ(no_entropy.err,
            "fishbowl: cannot read entropy from the system: Function not "
            "implemented\n");
  EXPECT_EQ(no_entropy.out, kGreeting);
  // A game whose number is given needs none.
  expect_whole_game(
      run(kGame, fishing_answers(),
          Launch{.args = {"--seed", "1"}, .preload = NO_ENTROPY_SHIM}));

  const Outcome no_memory =
      run(kGame, fishing_answers(), Launch{.preload = NO_MEMORY_SHIM});
  EXPECT_EQ(no_memory.status, 1);
  EXPECT_EQ(no_memory.err, "fishbowl: out of memory\n");
  EXPECT_EQ(no_memory.out, kGreeting);
}

// From the tightest limit on its address space under which the program
// starts at all to one under which it plays a whole game, it ends with a
// whole game or with a message, never by abort; the dialogue written
// before then is never lost.
TEST(Program, EndsCleanlyUnderEveryMemoryLimit) {
#ifdef FISHBOWL_SANITIZED
  GTEST_SKIP() << "the sanitizers need more address space than any limit";
#endif
#ifdef FISHBOWL_EMULATOR
  GTEST_SKIP() << "the emulator's own address space would be limited";
#endif
  constexpr long kStep = 64;  // KiB
  bool started = false;
  long limit = 1024;
  for (; limit <= 64 * 1024; limit += kStep) {
    const Outcome outcome =
        run(kGame, fishing_answers(), Launch{.address_space_kib = limit});
    const std::string at = std::to_string(limit) + " KiB";
    // Under the tightest limits the system cannot even load the program
    // and its libraries; the loader then ends it with status 127.
    if (!started && outcome.status == 127 && outcome.out.empty()) continue;
    started = true;
    if (outcome.status == 0) {
      expect_whole_game(outcome);
      break;
    }
    EXPECT_EQ(outcome.status, 1) << at << ": " << outcome.err;
    EXPECT_EQ(outcome.err, "fishbowl: out of memory\n") << at;
    EXPECT_TRUE(outcome.out.starts_with(kGreeting)) << at;
  }
  EXPECT_TRUE(started);
  EXPECT_LE(limit, 64 * 1024) << "no whole game under any limit tried";
}

// Each answer comes only once the program has found its non-blocking
// input empty and sleeps until more comes.
TEST(Program, WaitsForANonBlockingInputThatIsSlow) {
  Child child(kGame, Launch{.nonblocking_stdin = true});
  std::size_t answers = 0;
  while (child.waits_for_input(seconds(10))) {
    child.write("0\n");
    ++answers;
  }
  const Outcome outcome = child.finish();
  expect_whole_game(outcome);
  EXPECT_EQ(count(outcome.out, "Human's Turn: "), answers);
}

// Far more dialogue than a pipe holds, with nobody reading it until the
// program, its output filling the pipe, sleeps until there is room.
TEST(Program, WaitsForANonBlockingOutputThatIsSlow) {
  Child child(kGame, Launch{.nonblocking_stdout = true});
  std::string answers;
  for (int i = 0; i < 2000; ++i) answers += "hello\n";
  child.write(answers + fishing_answers());
  EXPECT_TRUE(child.waits_for_room(seconds(10)));
  const Outcome outcome = child.finish();
  expect_whole_game(outcome);
  EXPECT_EQ(count(outcome.out, kHint), 2000U);
}

TEST(Program, ShowsThePromptBeforeWaitingForTheAnswer) {
  Child child(kGame);
  ASSERT_TRUE(child.wait_for_output(kGreeting + "Human's Turn: ", seconds(10)));
  ASSERT_TRUE(child.wait_for_output(kPrompt, seconds(10)));
  child.write("0\n");
  ASSERT_TRUE(child.wait_for_output("Computer's Turn... \n", seconds(10)));
  ASSERT_TRUE(child.wait_for_output(
      kPrompt + "Computer does not have Xs. Go fish.\n", seconds(10)));
  child.write(fishing_answers());
  EXPECT_EQ(child.finish().status, 0);
}

}  // namespace
}  // namespace fishbowl::testing
