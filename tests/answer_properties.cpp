/*
 * Feeds one input to read_answer in small blocks and follows along with its own offset, so that
 * each answer can be matched to the line it should have come from. An answer is first checked
 * alone, then against the reference reader and interpret_answer on that line. The first mismatch
 * ends the run and its description is returned.
 */
#include "answer_properties.hpp"

#include <algorithm>

#include "answer.hpp"
#include "input.hpp"
#include "reference_answer.hpp"

namespace fishbowl::testing {

namespace {

constexpr std::string_view kNotUtf8 = "stream did not contain valid UTF-8";

bool is_rank_or_none(Rank rank) {
  const auto value = static_cast<int>(rank);
  return value == 0 || (value >= 2 && value <= 14);
}

// Returns what is wrong with `answer` taken alone, or "".
std::string check_one(const Answer& answer) {
  switch (answer.kind) {
    case Answer::Kind::ASK:
      if (!is_rank_or_none(answer.rank)) return "an ask for no card's rank";
      return answer.error.empty() ? "" : "an ask with an error";
    case Answer::Kind::BLANK:
    case Answer::Kind::NOT_A_RANK:
    case Answer::Kind::ENDED:
      if (answer.rank != Rank::None) return "a rank without an ask";
      return answer.error.empty() ? "" : "an error without a failure";
    // The source in check_answers never throws, so bad UTF-8 is the one failure expected here, not
    // a read error.
    case Answer::Kind::UNREADABLE:
      return answer.error == kNotUtf8 ? ""
                                      : "unexpected error: " + answer.error;
  }
  return "an outcome of no known kind";
}

}  // namespace

std::string check_answers(std::string_view input) {
  // Blocks of one to seven bytes, so that lines and UTF-8 sequences are
  // split at every possible place across the fuzzer's inputs.
  Input in([input, next = std::size_t{0}](std::span<char> block) mutable {
    // At the end of the input this is 0, which the reader takes as the end.
    const std::size_t count =
        std::min({block.size(), input.size() - next, 1 + next % 7});
    std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(next), count,
                block.begin());
    next += count;
    return count;
  });
  std::size_t start = 0;  // where the line being read begins in `input`
  while (start <= input.size()) {
    const Answer answer = read_answer(in);
    if (std::string broken = check_one(answer); !broken.empty()) return broken;
    // A final line break opens no further line: "7" and "7\n" both give one answer and then ENDED,
    // and an empty input gives ENDED at once.
    if (start == input.size()) {
      return answer.kind == Answer::Kind::ENDED ? ""
                                                : "an answer after the input";
    }
    if (answer.kind == Answer::Kind::ENDED) return "ended before the input";

    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    const std::string shown = " on \"" + escaped(line) + "\"";
    if (!same(answer, reference_answer(line))) {
      return "read_answer differs from the reference" + shown;
    }
    if (!same(answer, interpret_answer(line))) {
      return "interpret_answer differs from read_answer" + shown;
    }
    // A sequence cut off at the end of the line stays malformed, because U+3000 starts with a lead
    // byte, not a continuation byte.
    const std::string padded = " \t" + std::string(line) + "\u3000\r";
    if (!same(answer, interpret_answer(padded))) {
      return "white space around a line changed it" + shown;
    }
    // The reader may give up in the middle of a line, so where it would go on is not known.
    if (answer.kind == Answer::Kind::UNREADABLE) return "";
    start = end == input.size() ? end : end + 1;
  }
  return "";
}

}  // namespace fishbowl::testing
