#include "answer.hpp"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "utf8.hpp"

namespace fishbowl {

namespace {

// The characters Unicode gives the White_Space property.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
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
      case Shape::TEXT: return skip_run(bytes, i, all_ascii, is_ascii);
      case Shape::DIGITS:
        if (magnitude_ == 0) return skip_run(bytes, i, all_zeros, is_zero);
        if (magnitude_ < kBeyond32Bits) return i;
        return skip_run(bytes, i, all_digits, is_digit_byte);
      case Shape::BLANK:
      case Shape::RANK_THEN_SPACE:
        return skip_run(bytes, i, all_spaces, is_blank_byte);
      case Shape::SIGN:
      case Shape::RANK: break;
    }
    return i;
  }

  // Returns the first place from `i` on that ends a run of bytes for which
  // `in_run` holds; `all_in_run` tells whether it holds for all eight bytes
  // of a word.  The run is taken word by word, its end byte by byte.
  template <typename WordTest, typename ByteTest>
  static std::size_t skip_run(std::string_view bytes, std::size_t i,
                              WordTest all_in_run, ByteTest in_run) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (std::uint64_t word = 0; bytes.size() - i >= kWord; i += kWord) {
      std::memcpy(&word, bytes.data() + i, kWord);
      if (!all_in_run(word)) break;
    }
    while (i < bytes.size() && in_run(static_cast<unsigned char>(bytes[i]))) {
      ++i;
    }
    return i;
  }

  static constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  static constexpr std::uint64_t kEachByte = 0x0101010101010101U;

  static bool is_ascii(unsigned char byte) { return byte < 0x80; }
  static bool all_ascii(std::uint64_t word) { return (word & kHighBits) == 0; }

  static bool is_zero(unsigned char byte) { return byte == '0'; }
  static bool all_zeros(std::uint64_t word) { return word == kEachByte * '0'; }

  static bool is_digit_byte(unsigned char byte) {
    return byte >= '0' && byte <= '9';
  }
  static bool all_digits(std::uint64_t word) {
    // Each byte less '0' must be below 10: its high bit clear, and adding
    // 0x76 to it must not reach 0x80.
    const std::uint64_t offset = word ^ (kEachByte * '0');
    return ((offset | (offset + kEachByte * 0x76)) & kHighBits) == 0;
  }

  // A byte of 0x80 or above is part of a longer sequence, which only the
  // decoder may judge, even where its value is that of a blank code point.
  static bool is_blank_byte(unsigned char byte) {
    return is_ascii(byte) && is_white_space(byte);
  }
  static bool all_spaces(std::uint64_t word) { return word == kEachByte * ' '; }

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
