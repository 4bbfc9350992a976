#include "answer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <system_error>

#include "answer_properties.hpp"
#include "reference_answer.hpp"
#include "replay.hpp"
#include "string_source.hpp"

namespace fishbowl {
namespace {

using Kind = Answer::Kind;
using testing::string_source;
using namespace std::string_literals;

struct Case {
  std::string line;
  Kind kind;
  Rank rank = Rank::None;
};

TEST(InterpretAnswer, EveryKindOfLine) {
  const Case cases[] = {
      // Numbers, as number_to_rank reads them.
      {"7", Kind::ASK, Rank::SEVEN},
      {"1", Kind::ASK, Rank::ACE},
      {"10", Kind::ASK, Rank::TEN},
      {"11", Kind::ASK, Rank::JACK},
      {"13", Kind::ASK, Rank::KING},
      {"+7", Kind::ASK, Rank::SEVEN},
      {"007", Kind::ASK, Rank::SEVEN},
      {"0", Kind::ASK, Rank::None},
      {"14", Kind::ASK, Rank::None},
      {"99", Kind::ASK, Rank::None},
      {"-3", Kind::ASK, Rank::None},
      {"-0", Kind::ASK, Rank::None},
      {"-7", Kind::ASK, Rank::None},
      {"2147483647", Kind::ASK, Rank::None},
      {"2147483648", Kind::ASK, Rank::None},
      {"-2147483649", Kind::ASK, Rank::None},
      {"4294967303", Kind::ASK, Rank::None},  // 2^32 + 7 must not wrap to 7
      {"-2147483648", Kind::ASK, Rank::None},
      {"4294967296", Kind::ASK, Rank::None},
      {"-4294967289", Kind::ASK, Rank::None},           // -(2^32 - 7)
      {"18446744073709551623", Kind::ASK, Rank::None},  // 2^64 + 7
      {"99999999999999999999999999999999999999", Kind::ASK, Rank::None},
      {"0000000000000000000000000000000000000007", Kind::ASK, Rank::SEVEN},
      // The letters the prompt offers.
      {"A", Kind::ASK, Rank::ACE},
      {"a", Kind::ASK, Rank::ACE},
      {"J", Kind::ASK, Rank::JACK},
      {"j", Kind::ASK, Rank::JACK},
      {"Q", Kind::ASK, Rank::QUEEN},
      {"q", Kind::ASK, Rank::QUEEN},
      {"K", Kind::ASK, Rank::KING},
      {"k", Kind::ASK, Rank::KING},
      // Unicode white space around the answer, and only around it.
      {" 7 ", Kind::ASK, Rank::SEVEN},
      {"\t7\r", Kind::ASK, Rank::SEVEN},
      {"\v\f 12 \n", Kind::ASK, Rank::QUEEN},
      {"\u00A07\u3000", Kind::ASK, Rank::SEVEN},
      {"\u2003q\u2028\u205F", Kind::ASK, Rank::QUEEN},
      {"\u00851\u1680", Kind::ASK, Rank::ACE},
      {"", Kind::BLANK},
      {"   ", Kind::BLANK},
      {"\t\r\u2029\u202F", Kind::BLANK},
      // Everything else.
      {"seven", Kind::NOT_A_RANK},
      {"7.5", Kind::NOT_A_RANK},
      {"1 2", Kind::NOT_A_RANK},
      {"7a", Kind::NOT_A_RANK},
      {"+", Kind::NOT_A_RANK},
      {"-", Kind::NOT_A_RANK},
      {"+-7", Kind::NOT_A_RANK},
      {"+ 7", Kind::NOT_A_RANK},
      {"AA", Kind::NOT_A_RANK},
      {"Ace", Kind::NOT_A_RANK},
      {"x", Kind::NOT_A_RANK},
      {"10H", Kind::NOT_A_RANK},
      // Letters after digits past 32 bits, a word of them whole: F to O lie
      // 0x76 to 0x7F above '0', just past what a digit may be.
      {"9999999999FGHIJKLM", Kind::NOT_A_RANK},
      // Text of 30 bytes: the skip over a run must not read past its end,
      // which the sanitizer build would see.
      {std::string(30, 'x'), Kind::NOT_A_RANK},
      {"\u0667", Kind::NOT_A_RANK},   // ARABIC-INDIC DIGIT SEVEN
      {"\uFF17", Kind::NOT_A_RANK},   // FULLWIDTH DIGIT SEVEN
      {"\u200B7", Kind::NOT_A_RANK},  // zero width space is no White_Space
      {"\u180E7", Kind::NOT_A_RANK},  // nor is the Mongolian separator
      {"7\0"s, Kind::NOT_A_RANK},
      {std::string(16, '\0') + "7", Kind::NOT_A_RANK},  // NULs are no blanks
      {"\b\b\b\b\b\b\b\0 7"s, Kind::NOT_A_RANK},        // nor are backspaces
      {"\U0001F41F", Kind::NOT_A_RANK},                 // a fish, four bytes
      {"\U0010FFFF", Kind::NOT_A_RANK},                 // the last code point
      // The edges of each length of UTF-8.
      {"\x7F", Kind::NOT_A_RANK},  // DEL, the last single byte
      {"\u0080", Kind::NOT_A_RANK},
      {"\u00BF", Kind::NOT_A_RANK},
      {"\u0437", Kind::NOT_A_RANK},  // Cyrillic ze, which ends in 0xB7
      {"\u07FF", Kind::NOT_A_RANK},
      {"\u0800", Kind::NOT_A_RANK},
      {"\uD7FF", Kind::NOT_A_RANK},  // just below the surrogates
      {"\uE000", Kind::NOT_A_RANK},  // just above them
      {"\uFFFF", Kind::NOT_A_RANK},
      {"\U00010000", Kind::NOT_A_RANK},
      // Bytes that are not UTF-8.
      {"\xFF", Kind::UNREADABLE},
      {"7\x80", Kind::UNREADABLE},             // stray continuation byte
      {"\xC0\xB7", Kind::UNREADABLE},          // overlong "7"
      {"\xC1\xBF", Kind::UNREADABLE},          // overlong
      {"\xE0\x80\xB7", Kind::UNREADABLE},      // overlong, three bytes
      {"\xF0\x80\x80\xB7", Kind::UNREADABLE},  // overlong, four bytes
      {"\xED\xA0\x80", Kind::UNREADABLE},      // a surrogate
      {"\xF4\x90\x80\x80", Kind::UNREADABLE},  // past U+10FFFF
      {"\xF5\x80\x80\x80", Kind::UNREADABLE},
      {"\xE0\x9F\xBF", Kind::UNREADABLE},      // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", Kind::UNREADABLE},  // overlong U+FFFF
      {"\xC2\x7F", Kind::UNREADABLE},          // continuation too low
      {"\xC2\xC0", Kind::UNREADABLE},          // continuation too high
      {"\xE1\x80\xC0", Kind::UNREADABLE},      // and in its last byte
      {"\xC2\x41\x80", Kind::UNREADABLE},      // a letter between lead and tail
      {"\xF8\x88\x80\x80\x80", Kind::UNREADABLE},  // five bytes
      {"\xC2", Kind::UNREADABLE},                  // truncated
      {"\xE2\x80 7", Kind::UNREADABLE},            // truncated, then more
      {"7 \xF0\x9F\x90", Kind::UNREADABLE},
      // A lone byte with the value of a blank code point is no blank.
      {"\xA0"
       "7",
       Kind::UNREADABLE},
      {"  \x85  K", Kind::UNREADABLE},
      {"Q \xA0", Kind::UNREADABLE},
      {"\xA0", Kind::UNREADABLE},
  };
  // The reference reader is held to the same table.
  for (const Case& c : cases) {
    for (const Answer& answer :
         {interpret_answer(c.line), testing::reference_answer(c.line)}) {
      const std::string shown = testing::escaped(c.line);
      EXPECT_EQ(answer.kind, c.kind) << shown;
      EXPECT_EQ(answer.rank, c.rank) << shown;
      if (c.kind == Kind::UNREADABLE) {
        EXPECT_EQ(answer.error, "stream did not contain valid UTF-8");
      }
    }
  }
}

// Every character with Unicode's White_Space property is trimmed from
// either end, and its neighbours in the code charts are not.
TEST(InterpretAnswer, TrimsWhiteSpaceAndNothingElse) {
  const char* const white[] = {"\t",     "\n",     "\v",     "\f",     "\r",
                               " ",      "\u0085", "\u00A0", "\u1680", "\u2000",
                               "\u2007", "\u200A", "\u2028", "\u2029", "\u202F",
                               "\u205F", "\u3000"};
  for (const std::string space : white) {
    const Answer answer = interpret_answer(space + "7" + space);
    EXPECT_EQ(answer.kind, Kind::ASK) << space;
    EXPECT_EQ(answer.rank, Rank::SEVEN) << space;
  }
  const char* const not_white[] = {
      "\b",     "\x0E",   "\x1F",   "!",      "\x7F",   "\u0084", "\u0086",
      "\u009F", "\u00A1", "\u167F", "\u1681", "\u1FFF", "\u200B", "\u2027",
      "\u202A", "\u202E", "\u2030", "\u205E", "\u2060", "\u2FFF", "\u3001"};
  for (const std::string other : not_white) {
    EXPECT_EQ(interpret_answer(other + "7").kind, Kind::NOT_A_RANK) << other;
    EXPECT_EQ(interpret_answer("7" + other).kind, Kind::NOT_A_RANK) << other;
  }
}

// Long runs are skipped several bytes at a time; whatever ends a run must
// be seen wherever it falls among them.
TEST(InterpretAnswer, SeesWhatEndsARunAtEveryPlace) {
  const std::string tail(70, 'x');
  for (std::size_t run = 0; run < 70; ++run) {
    const std::string x(run, 'x');
    const std::string blanks(run, ' ');
    const std::string digits = "1234567890" + std::string(run, '7');
    for (const char* bad : {"\x80", "\xFF"}) {
      EXPECT_EQ(interpret_answer(x + bad + tail).kind, Kind::UNREADABLE) << run;
      EXPECT_EQ(interpret_answer(digits + bad).kind, Kind::UNREADABLE) << run;
      EXPECT_EQ(interpret_answer(blanks + bad + blanks).kind, Kind::UNREADABLE)
          << run;
    }
    EXPECT_EQ(interpret_answer("x" + x + "\u00E9\xC3" + tail).kind,
              Kind::UNREADABLE)
        << run;
    // The neighbours of the digits and of the blanks end their runs.
    for (const char* other : {"/", ":", "x"}) {
      EXPECT_EQ(interpret_answer(digits + other + digits).kind,
                Kind::NOT_A_RANK)
          << run << other;
    }
    for (const char* other : {"\b", "\x0E", "\x1F", "!", "x"}) {
      EXPECT_EQ(interpret_answer(blanks + other + blanks).kind,
                Kind::NOT_A_RANK)
          << run << other;
      EXPECT_EQ(interpret_answer("7" + blanks + other + blanks).kind,
                Kind::NOT_A_RANK)
          << run << other;
    }
    EXPECT_EQ(interpret_answer(blanks + "7" + blanks).rank, Rank::SEVEN) << run;
    EXPECT_EQ(interpret_answer("7" + blanks + " 7" + blanks).kind,
              Kind::NOT_A_RANK)
        << run;
  }
}

TEST(ReadAnswer, TakesLineByLineUntilTheInputEnds) {
  Input in(
      string_source("7\n\nq\r\n  \xE2\x80\x83"
                    "12"));
  EXPECT_EQ(read_answer(in).rank, Rank::SEVEN);
  EXPECT_EQ(read_answer(in).kind, Kind::BLANK);
  EXPECT_EQ(read_answer(in).rank, Rank::QUEEN);
  const Answer last = read_answer(in);  // no line break after it
  EXPECT_EQ(last.kind, Kind::ASK);
  EXPECT_EQ(last.rank, Rank::QUEEN);
  EXPECT_EQ(read_answer(in).kind, Kind::ENDED);
  EXPECT_EQ(read_answer(in).kind, Kind::ENDED);

  Input nothing(string_source(""));
  EXPECT_EQ(read_answer(nothing).kind, Kind::ENDED);
}

// Returns a source that gives `bytes` one at a time, then ends.
Input::Source trickle(std::string bytes) {
  return [bytes = std::move(bytes),
          next = std::size_t{0}](std::span<char> block) mutable {
    if (next == bytes.size()) return std::size_t{0};
    block[0] = bytes[next++];
    return std::size_t{1};
  };
}

// Lines far longer than a block, and lines cut into single bytes, read as
// the same lines whole: the reader keeps its place across every boundary.
TEST(ReadAnswer, LinesOfAnyLengthAcrossAnyBlocks) {
  const std::size_t kLong = 3 * Input::kBlockSize + 5;
  const Answer kNoRank{Kind::ASK, Rank::None, {}};
  const Answer kText{Kind::NOT_A_RANK, Rank::None, {}};
  const Answer kNotUtf8{Kind::UNREADABLE, Rank::None,
                        "stream did not contain valid UTF-8"};
  const std::string x(kLong, 'x');
  const std::string blanks(kLong, ' ');
  const std::string sevens(kLong, '7');
  const struct {
    std::string line;
    Answer expected;
  } cases[] = {
      {sevens, kNoRank},  // too large for any rank
      {blanks + "7" + std::string(kLong, '\t'), {Kind::ASK, Rank::SEVEN, {}}},
      {x, kText},
      {std::string(kLong, '0') + "12", {Kind::ASK, Rank::QUEEN, {}}},
      {std::string(1, '-') + std::string(kLong, '0') + "3", kNoRank},
      // What ends a long run in the middle of a line is still seen.
      {x + "\xFF", kNotUtf8},
      {x + "\xFF" + x, kNotUtf8},
      {x + "\u00E9" + x, kText},
      {sevens + "x" + sevens, kText},
      {blanks + "7" + blanks + "7" + blanks, kText},
      {"\u3000\U0001F41F 7", kText},
      {"\u30007\u2029", {Kind::ASK, Rank::SEVEN, {}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Answer& expected = cases[i].expected;
    const std::string input = cases[i].line + "\n8\n";
    for (bool by_byte : {false, true}) {
      Input in(by_byte ? trickle(input) : string_source(input));
      const Answer answer = read_answer(in);
      EXPECT_EQ(answer.kind, expected.kind) << i;
      EXPECT_EQ(answer.rank, expected.rank) << i;
      EXPECT_EQ(answer.error, expected.error) << i;
      if (answer.kind != Kind::UNREADABLE) {
        EXPECT_EQ(read_answer(in).rank, Rank::EIGHT) << i;
      }
    }
  }
}

// A line that never ends, as from a pipe kept open, is given up at its
// first byte that is not UTF-8: no block is read past the one that shows
// the byte is bad.
TEST(ReadAnswer, StopsAtABadByteWithoutReadingOn) {
  const struct {
    std::size_t block;  // counted from 1
    std::size_t at;
    std::string bad;
    std::size_t reads;  // blocks read before the answer
  } cases[] = {
      {1, 0, "\xFF", 1},
      {3, 1000, "\x80", 3},
      // A lead byte that ends a block is bad only once the next one shows
      // that no continuation byte follows.
      {2, Input::kBlockSize - 1, "\xE2", 3},
  };
  for (const auto& c : cases) {
    std::size_t reads = 0;
    // Blocks of letters without a line break; past a bound it ends, so
    // that a reader that went on reading comes back to be caught.
    Input in([&](std::span<char> block) -> std::size_t {
      if (++reads > 10) return 0;
      std::fill(block.begin(), block.end(), 'x');
      if (reads == c.block) c.bad.copy(&block[c.at], c.bad.size());
      return block.size();
    });
    const Answer answer = read_answer(in);
    EXPECT_EQ(answer.kind, Kind::UNREADABLE) << c.block;
    EXPECT_EQ(answer.error, "stream did not contain valid UTF-8") << c.block;
    EXPECT_EQ(reads, c.reads) << c.block;
  }
}

TEST(ReadAnswer, ReportsAReadErrorWithItsDescription) {
  Input in([](std::span<char>) -> std::size_t {
    throw std::system_error(std::make_error_code(std::errc::is_a_directory));
  });
  const Answer answer = read_answer(in);
  EXPECT_EQ(answer.kind, Kind::UNREADABLE);
  EXPECT_EQ(answer.error, "Is a directory");
}

// The fuzzer's seeds, and every input that ever broke it, replayed through
// the fuzzer's own checks.
TEST(ReadAnswer, KeepsItsRulesOnTheFuzzInputs) {
  const std::size_t replayed = testing::replay_fuzz_inputs(
      {"corpus", "regressions"},
      [](const auto& path, const std::string& input) {
        EXPECT_EQ(testing::check_answers(input), "") << path;
      });
  EXPECT_GT(replayed, 0U);
}

// Where asserts are kept (the sanitizer, fuzzing and clang builds), a
// broken "Requires:" stops the program at once instead of going on.
TEST(InputDeathTest, TakingMoreThanWasReadAborts) {
#ifdef NDEBUG
  GTEST_SKIP() << "built with NDEBUG: the asserts are compiled out";
#else
  Input in(string_source("7"));
  ASSERT_EQ(in.peek(), "7");
  EXPECT_DEATH(in.take(2), "took more than was read");
#endif
}

}  // namespace
}  // namespace fishbowl
