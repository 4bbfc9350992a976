#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "answer.hpp"
#include "answer_properties.hpp"

namespace fishbowl {
namespace {

using Kind = Answer::Kind;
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
      {"\u00A0" "7\u3000", Kind::ASK, Rank::SEVEN},
      {"\u2003q\u2028\u205F", Kind::ASK, Rank::QUEEN},
      {"\u0085" "1\u1680", Kind::ASK, Rank::ACE},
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
      {"\u0667", Kind::NOT_A_RANK},        // ARABIC-INDIC DIGIT SEVEN
      {"\uFF17", Kind::NOT_A_RANK},        // FULLWIDTH DIGIT SEVEN
      {"\u200B" "7", Kind::NOT_A_RANK},    // zero width space is no White_Space
      {"\u180E" "7", Kind::NOT_A_RANK},    // nor is the Mongolian separator
      {"7\0"s, Kind::NOT_A_RANK},
      {"\U0001F41F", Kind::NOT_A_RANK},    // a fish, four bytes
      {"\U0010FFFF", Kind::NOT_A_RANK},    // the last code point
      // Bytes that are not UTF-8.
      {"\xFF", Kind::UNREADABLE},
      {"7\x80", Kind::UNREADABLE},           // stray continuation byte
      {"\xC0\xB7", Kind::UNREADABLE},        // overlong "7"
      {"\xC1\xBF", Kind::UNREADABLE},        // overlong
      {"\xE0\x80\xB7", Kind::UNREADABLE},    // overlong, three bytes
      {"\xF0\x80\x80\xB7", Kind::UNREADABLE},  // overlong, four bytes
      {"\xED\xA0\x80", Kind::UNREADABLE},    // a surrogate
      {"\xF4\x90\x80\x80", Kind::UNREADABLE},  // past U+10FFFF
      {"\xF5\x80\x80\x80", Kind::UNREADABLE},
      {"\xC2", Kind::UNREADABLE},            // truncated
      {"\xE2\x80 7", Kind::UNREADABLE},      // truncated, then more
      {"7 \xF0\x9F\x90", Kind::UNREADABLE},
  };
  for (const Case& c : cases) {
    const Answer answer = interpret_answer(c.line);
    EXPECT_EQ(answer.kind, c.kind) << '"' << c.line << '"';
    EXPECT_EQ(answer.rank, c.rank) << '"' << c.line << '"';
    if (c.kind == Kind::UNREADABLE) {
      EXPECT_EQ(answer.error, "stream did not contain valid UTF-8");
    }
  }
}

TEST(ReadAnswer, TakesLineByLineUntilTheInputEnds) {
  std::istringstream in("7\n\nq\r\n  \xE2\x80\x83" "12");
  EXPECT_EQ(read_answer(in).rank, Rank::SEVEN);
  EXPECT_EQ(read_answer(in).kind, Kind::BLANK);
  EXPECT_EQ(read_answer(in).rank, Rank::QUEEN);
  const Answer last = read_answer(in);  // no line break after it
  EXPECT_EQ(last.kind, Kind::ASK);
  EXPECT_EQ(last.rank, Rank::QUEEN);
  EXPECT_EQ(read_answer(in).kind, Kind::ENDED);
  EXPECT_EQ(read_answer(in).kind, Kind::ENDED);

  std::istringstream nothing;
  EXPECT_EQ(read_answer(nothing).kind, Kind::ENDED);
}

// A stream buffer whose every read fails, as a read from a directory does.
class FailingBuf : public std::streambuf {
 protected:
  int_type underflow() override {
    throw std::ios_base::failure(
        "read failed", std::make_error_code(std::errc::is_a_directory));
  }
};

TEST(ReadAnswer, ReportsAReadErrorWithItsDescription) {
  FailingBuf buffer;
  std::istream throwing(&buffer);
  throwing.exceptions(std::ios::badbit);
  const Answer answer = read_answer(throwing);
  EXPECT_EQ(answer.kind, Kind::UNREADABLE);
  EXPECT_EQ(answer.error, std::make_error_code(std::errc::is_a_directory).message());

  std::istream quiet(&buffer);  // the failure only marks the stream bad
  EXPECT_EQ(read_answer(quiet).kind, Kind::UNREADABLE);
}

// The fuzzer's seeds, and every input that ever broke it, replayed through
// the fuzzer's own checks.
TEST(ReadAnswer, KeepsItsRulesOnTheFuzzInputs) {
  std::size_t replayed = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    const auto path = std::filesystem::path(FISHBOWL_FUZZ_DIR) / folder;
    if (!std::filesystem::exists(path)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string input{std::istreambuf_iterator<char>(file), {}};
      EXPECT_EQ(testing::check_answers(input), "") << entry.path();
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0U);
}

}  // namespace
}  // namespace fishbowl
