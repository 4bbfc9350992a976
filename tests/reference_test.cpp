// The game's answer reader against the reference reader, on every short
// input around each state the game's reader can be in.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "answer.hpp"
#include "input.hpp"
#include "reference_answer.hpp"

namespace fishbowl::testing {
namespace {

// Reads lines given as two blocks split wherever the test says, through one
// Input that is used again for every line.
class SplitReader {
 public:
  SplitReader()
      : in_([this](std::span<char> block) {
          const std::string_view piece = pieces_[given_ < 2 ? given_ : 2];
          given_ = given_ < 2 ? given_ + 1 : 2;
          return piece.copy(block.data(), block.size());
        }) {}

  // Returns the first answer read from `input` split at `at`, and whether
  // the next answer, if any, is the eight that follows a read line.
  std::pair<Answer, bool> read(std::string_view input, std::size_t at) {
    pieces_[0] = input.substr(0, at);
    pieces_[1] = input.substr(at);
    given_ = 0;
    // An empty first block would read as the end of input.
    if (pieces_[0].empty()) given_ = 1;
    const Answer first = read_answer(in_);
    bool next_is_eight = true;
    if (first.kind != Answer::Kind::UNREADABLE) {
      next_is_eight = read_answer(in_).rank == Rank::EIGHT;
    }
    while (!in_.peek().empty()) in_.take(in_.peek().size());
    return {first, next_is_eight};
  }

 private:
  std::string_view pieces_[3];
  int given_ = 2;
  Input in_;
};

// Returns how the game's readers differ from the reference on `line`, or
// "": interpret_answer() on the line, and read_answer() on the line with
// and without a line break, split into two blocks at every place.  A line
// break inside `line` ends what read_answer() reads.
std::string differences(SplitReader& reader, const std::string& line) {
  if (!same(interpret_answer(line), reference_answer(line))) {
    return "interpret_answer differs on \"" + escaped(line) + "\"";
  }
  const std::size_t line_break = line.find('\n');
  const Answer expected = reference_answer(line.substr(0, line_break));
  const std::string followed = line + "\n8\n";
  for (std::size_t at = 0; at < followed.size(); ++at) {
    const auto [answer, next_is_eight] = reader.read(followed, at);
    if (!same(answer, expected) ||
        (line_break == std::string::npos && !next_is_eight)) {
      return "read_answer differs on \"" + escaped(followed) + "\" split at " +
             std::to_string(at);
    }
  }
  if (line_break == std::string::npos) {
    const auto [last, ignored] = reader.read(line, line.size() / 2);
    if (!same(last, expected)) {
      return "read_answer differs on a last line \"" + escaped(line) + "\"";
    }
  }
  return "";
}

// Each prefix leaves the game's reader in one of its states; the long ones
// make it skip a run a word at a time up to the bytes under test.
const char* const kPrefixes[] = {
    "",                // nothing yet
    " ",               // blanks
    "              ",  // blanks, a run of them
    "\u3000",          // a blank of three bytes
    "\u00A0",          // a blank of two bytes
    "-",               // a sign
    "12",              // digits
    "0",               // zeros
    "00000000000000",  // a run of zeros
    "99999999999999",  // digits past 32 bits
    "q",               // a letter that names a rank
    "7 ",              // a rank, then a blank
    "7             ",  // a rank, then a run of blanks
    "x",               // text
    "xxxxxxxxxxxxxx",  // a run of text
};

const char* const kSuffixes[] = {"", " ", "7"};

TEST(ReferenceReader, AgreesOnEveryOneAndTwoByteStringInEveryState) {
  SplitReader reader;
  std::size_t compared = 0;
  for (const std::string prefix : kPrefixes) {
    for (const std::string suffix : kSuffixes) {
      for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
          std::string line = prefix + static_cast<char>(first);
          if (second >= 0) line += static_cast<char>(second);
          line += suffix;
          const std::string found = differences(reader, line);
          ASSERT_EQ(found, "");
          ++compared;
        }
      }
    }
  }
  EXPECT_EQ(compared, std::size(kPrefixes) * std::size(kSuffixes) * 256 * 257);
}

TEST(ReferenceReader, AgreesOnEveryThreeBytesFromALeadByteAfterBlanks) {
  SplitReader reader;
  for (int first = 0xC0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      for (int third = 0; third < 256; ++third) {
        const std::string line = std::string("  ") + static_cast<char>(first) +
                                 static_cast<char>(second) +
                                 static_cast<char>(third);
        const std::string found = differences(reader, line);
        ASSERT_EQ(found, "");
      }
    }
  }
}

}  // namespace
}  // namespace fishbowl::testing
