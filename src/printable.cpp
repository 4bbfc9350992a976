#include "printable.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "utf8.hpp"

namespace fishbowl {

namespace {

// Appends `value` in `digits` digits of the given base.
void append_digits(std::string& out, std::uint32_t value, std::uint32_t base,
                   int digits) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string written(static_cast<std::size_t>(digits), '0');
  for (std::size_t place = written.size(); place-- > 0;) {
    written[place] = kDigits[value % base];
    value /= base;
  }
  out += written;
}

// Appends the escape of `c`, a character that is not shown as it is: a
// letter where C has one, else three octal digits, or past the ASCII range
// four hex digits, or eight past U+FFFF, as C writes them.
void append_escape(std::string& out, char32_t c) {
  constexpr std::string_view kLettered = "\a\b\t\n\v\f\r";
  constexpr std::string_view kLetters = "abtnvfr";
  out += '\\';
  if (const std::size_t at = kLettered.find(static_cast<char>(c));
      c < 0x80 && at != std::string_view::npos) {
    out += kLetters[at];
  } else if (c < 0x80) {
    append_digits(out, c, 8, 3);
  } else if (c <= 0xFFFF) {
    out += 'u';
    append_digits(out, c, 16, 4);
  } else {
    out += 'U';
    append_digits(out, c, 16, 8);
  }
}

// The code points shown escaped, from the first to the last of each range.
struct Range {
  char32_t first;
  char32_t last;
};

// Unicode's control characters, and the characters a terminal may draw
// as nothing or that reorder the text around them, so that an argument
// holding them could show as another: those with the properties
// Default_Ignorable_Code_Point (such as the soft hyphen, zero-width
// spaces, fillers, variation selectors and tags, and the code points kept
// for more of them) or Bidi_Control (the marks, embeddings, overrides and
// isolates of bidirectional text, all of them default ignorable too); the
// line and paragraph separators, which may end a line; and the
// interlinear annotation characters.  Sorted, and ranges that touch are
// written as one.
constexpr std::array<Range, 19> kEscaped = {{
    {0x0000, 0x001F},    // C0 controls
    {0x007F, 0x009F},    // DEL and the C1 controls
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and separator
    {0x200B, 0x200F},    // zero-width space, joiners, direction marks
    {0x2028, 0x202E},    // line and paragraph separators, embeddings
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // byte order mark
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // kept for more, and interlinear annotations
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical beams and phrases
    {0xE0000, 0xE0FFF},  // tags, variation selectors, kept for more
}};

// Returns whether each of `ranges` lies after the one before it, with a gap
// between them, as the search below needs them.
constexpr bool sorted_apart(std::span<const Range> ranges) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (ranges[i].first > ranges[i].last) return false;
    if (i > 0 && ranges[i - 1].last + 1 >= ranges[i].first) return false;
  }
  return true;
}
static_assert(sorted_apart(kEscaped));

// Returns whether `c` is shown escaped.
bool is_escaped(char32_t c) {
  const auto* after = std::upper_bound(
      kEscaped.begin(), kEscaped.end(), c,
      [](char32_t value, const Range& range) { return value < range.first; });
  return after != kEscaped.begin() && c <= (after - 1)->last;
}

}  // namespace

std::string printable(std::string_view bytes) {
  std::string shown;
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Decode one sequence from `at`; a byte that cannot begin one, or one
    // whose sequence breaks off, is shown alone and the next byte tried.
    Utf8Decoder utf8;
    std::size_t end = at;
    Utf8Decoder::Step step = Utf8Decoder::Step::MORE;
    while (step == Utf8Decoder::Step::MORE && end < bytes.size()) {
      step = utf8.take(static_cast<unsigned char>(bytes[end++]));
    }
    if (step != Utf8Decoder::Step::DONE) {
      shown += "\\x";
      append_digits(shown, static_cast<unsigned char>(bytes[at]), 16, 2);
      ++at;
    } else if (is_escaped(utf8.code_point())) {
      append_escape(shown, utf8.code_point());
      at = end;
    } else {
      shown += bytes.substr(at, end - at);
      at = end;
    }
  }
  return shown;
}

}  // namespace fishbowl
