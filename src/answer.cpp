#include "answer.hpp"

#include <algorithm>
#include <system_error>

#include "byte_runs.hpp"
#include "utf8.hpp"

namespace fishbowl {

namespace {

// The characters Unicode gives the White_Space property: the ASCII blanks
// and these.
bool is_white_space(char32_t c) {
  if (c < 0x80) return byte_runs::Blanks::has(static_cast<unsigned char>(c));
  return c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

Rank rank_of_letter(char32_t c) {
  switch (c) {
    case U'A':
    case U'a': return Rank::ACE;
    case U'J':
    case U'j': return Rank::JACK;
    case U'Q':
    case U'q': return Rank::QUEEN;
    case U'K':
    case U'k': return Rank::KING;
    default: return Rank::None;
  }
}

// Sorts one line into an Answer as its bytes go past: a UTF-8 decoder
// feeding a small machine over code points that knows how far the trimmed
// text still looks like a number or a letter.  Its state has a fixed size,
// so a line of any length costs the same memory.  Copyable, though one
// line needs only one.
class LineClassifier {
 public:
  // Takes the next bytes of the line; a line break among them is white
  // space like any other.
  void feed(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && !malformed_) {
      i = skip_unchanging(bytes, i);
      if (i < bytes.size()) take_byte(static_cast<unsigned char>(bytes[i++]));
    }
  }

  bool malformed() const { return malformed_; }

  // Returns what the line fed so far asks for.
  Answer finish() const {
    if (malformed_ || utf8_.mid_sequence()) {
      return Answer{Answer::Kind::UNREADABLE, Rank::None,
                    "stream did not contain valid UTF-8"};
    }
    switch (shape_) {
      case Shape::BLANK: return Answer{Answer::Kind::BLANK, Rank::None, {}};
      case Shape::DIGITS:
        return Answer{Answer::Kind::ASK, rank_of_number(), {}};
      case Shape::RANK:
      case Shape::RANK_THEN_SPACE: return Answer{Answer::Kind::ASK, rank_, {}};
      case Shape::SIGN:
      case Shape::TEXT: break;
    }
    return Answer{Answer::Kind::NOT_A_RANK, Rank::None, {}};
  }

 private:
  // How the trimmed text looks so far.
  enum class Shape : std::uint8_t {
    BLANK,            // white space only, or nothing
    SIGN,             // a plus or minus sign
    DIGITS,           // an optional sign and one or more ASCII digits
    RANK,             // one of the letters that name a rank
    RANK_THEN_SPACE,  // a number or letter, then white space
    TEXT,             // anything else: not a rank, whatever follows
  };

  // Returns the first place from `i` on whose byte could change the state.
  // The runs that leave it as it is (ASCII in text that is no rank, leading
  // zeros, digits past 32 bits, ASCII blanks around the answer) are the
  // bulk of any long line, and are skipped a word at a time.
  std::size_t skip_unchanging(std::string_view bytes, std::size_t i) const {
    if (utf8_.mid_sequence()) return i;
    switch (shape_) {
      case Shape::TEXT: return byte_runs::skip<byte_runs::Ascii>(bytes, i);
      case Shape::DIGITS:
        if (magnitude_ == 0) return byte_runs::skip<byte_runs::Zeros>(bytes, i);
        if (magnitude_ < kBeyond32Bits) return i;
        return byte_runs::skip<byte_runs::Digits>(bytes, i);
      case Shape::BLANK:
      case Shape::RANK_THEN_SPACE:
        return byte_runs::skip<byte_runs::Blanks>(bytes, i);
      case Shape::SIGN:
      case Shape::RANK: break;
    }
    return i;
  }

  void take_byte(unsigned char byte) {
    switch (utf8_.take(byte)) {
      case Utf8Decoder::Step::MORE: return;
      case Utf8Decoder::Step::DONE: take_code_point(utf8_.code_point()); return;
      case Utf8Decoder::Step::MALFORMED: malformed_ = true; return;
    }
  }

  void take_code_point(char32_t c) {
    const bool space = is_white_space(c);
    switch (shape_) {
      case Shape::BLANK:
        if (space) return;
        if (c == U'+' || c == U'-') {
          negative_ = c == U'-';
          shape_ = Shape::SIGN;
        } else if (is_ascii_digit(c)) {
          take_digit(c);
        } else {
          rank_ = rank_of_letter(c);
          shape_ = rank_ == Rank::None ? Shape::TEXT : Shape::RANK;
        }
        return;
      case Shape::SIGN:
        if (is_ascii_digit(c)) {
          take_digit(c);
        } else {
          shape_ = Shape::TEXT;
        }
        return;
      case Shape::DIGITS:
        if (is_ascii_digit(c)) {
          take_digit(c);
        } else if (space) {
          rank_ = rank_of_number();
          shape_ = Shape::RANK_THEN_SPACE;
        } else {
          shape_ = Shape::TEXT;
        }
        return;
      case Shape::RANK:
      case Shape::RANK_THEN_SPACE:
        shape_ = space ? Shape::RANK_THEN_SPACE : Shape::TEXT;
        return;
      case Shape::TEXT: return;
    }
  }

  void take_digit(char32_t digit) {
    // Past 32 bits every number is out of range alike, so the value stops
    // growing there instead of overflowing.
    magnitude_ = std::min(magnitude_ * 10 + (digit - U'0'), kBeyond32Bits);
    shape_ = Shape::DIGITS;
  }

  Rank rank_of_number() const {
    const std::int64_t value = negative_ ? -magnitude_ : magnitude_;
    if (value < INT32_MIN || value > INT32_MAX) return Rank::None;
    return number_to_rank(static_cast<std::int32_t>(value));
  }

  static constexpr std::int64_t kBeyond32Bits = std::int64_t{1} << 32;

  Utf8Decoder utf8_;
  bool malformed_ = false;

  Shape shape_ = Shape::BLANK;
  bool negative_ = false;
  std::int64_t magnitude_ = 0;  // of the digits so far, at most 2^32
  Rank rank_ = Rank::None;      // named by the text, once it is complete
};

}  // namespace

Answer interpret_answer(std::string_view line) {
  LineClassifier classifier;
  classifier.feed(line);
  return classifier.finish();
}

Answer read_answer(Input& in) {
  LineClassifier classifier;
  bool started = false;
  try {
    for (;;) {
      const std::string_view bytes = in.peek();
      if (bytes.empty()) {
        if (!started) return Answer{Answer::Kind::ENDED, Rank::None, {}};
        Answer last = classifier.finish();
        last.cut_short = true;
        return last;
      }
      started = true;
      const std::size_t end = bytes.find('\n');
      classifier.feed(bytes.substr(0, end));
      if (end != std::string_view::npos) {
        in.take(end + 1);
        return classifier.finish();
      }
      in.take(bytes.size());
      if (classifier.malformed()) return classifier.finish();
    }
  } catch (const std::system_error& error) {
    return Answer{Answer::Kind::UNREADABLE, Rank::None, error.code().message()};
  }
}

}  // namespace fishbowl
