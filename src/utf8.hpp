#ifndef FISHBOWL_UTF8_HPP_
#define FISHBOWL_UTF8_HPP_

#include <cstdint>

namespace fishbowl {

// Decodes UTF-8 one byte at a time, taking exactly the well-formed
// sequences: no overlong forms, surrogates, values past U+10FFFF or stray
// continuation bytes.  Its state is a few bytes, so text of any length can
// be decoded as it streams past.  Copyable; a new decoder stands between
// two sequences.
class Utf8Decoder {
 public:
  enum class Step : std::uint8_t {
    MORE,       // the byte began or went on with a sequence
    DONE,       // the byte completed a code point: see code_point()
    MALFORMED,  // the byte cannot stand here; the decoder starts afresh
  };

  // Takes the next byte and says what it did.
  Step take(unsigned char byte) {
    if (pending_ == 0) return take_lead(byte);
    if (byte < low_ || byte > high_) return malformed();
    low_ = 0x80;
    high_ = 0xBF;
    code_point_ = (code_point_ << 6U) | (byte & 0x3FU);
    return --pending_ == 0 ? Step::DONE : Step::MORE;
  }

  // Returns the code point the last DONE completed.
  char32_t code_point() const { return code_point_; }

  // Returns whether a sequence has begun and is not complete yet.
  bool mid_sequence() const { return pending_ != 0; }

 private:
  // The first byte of a sequence says how many follow, and for some lead
  // bytes narrows the range of the next one: that is what keeps overlong
  // forms, surrogates and values past U+10FFFF out.
  Step take_lead(unsigned char byte) {
    if (byte < 0x80) {
      code_point_ = byte;
      return Step::DONE;
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
      pending_ = 1;
      code_point_ = byte & 0x1FU;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      pending_ = 2;
      code_point_ = byte & 0x0FU;
      if (byte == 0xE0) low_ = 0xA0;
      if (byte == 0xED) high_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      pending_ = 3;
      code_point_ = byte & 0x07U;
      if (byte == 0xF0) low_ = 0x90;
      if (byte == 0xF4) high_ = 0x8F;
    } else {
      return Step::MALFORMED;
    }
    return Step::MORE;
  }

  Step malformed() {
    *this = Utf8Decoder();
    return Step::MALFORMED;
  }

  std::uint8_t pending_ = 0;   // continuation bytes still expected
  unsigned char low_ = 0x80;   // the range the next continuation byte
  unsigned char high_ = 0xBF;  // must fall in
  char32_t code_point_ = 0;
};

}  // namespace fishbowl

#endif  // FISHBOWL_UTF8_HPP_
