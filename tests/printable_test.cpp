#include "printable.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "reference_answer.hpp"

namespace fishbowl {
namespace {

using namespace std::string_literals;

TEST(Printable, EscapesWhatCouldActOnATerminalAndNothingElse) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"--helpp", "--helpp"},
      {"a\\nb 'x' \"y\" $z ~/", "a\\nb 'x' \"y\" $z ~/"},  // as typed
      {"\u00E9t\u00E9 \u65E5\u672C \U0001F41F \u00A0",
       "\u00E9t\u00E9 \u65E5\u672C \U0001F41F \u00A0"},
      // C0 controls: C's letters where it has them, else octal.
      {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
      {"\x1B]0;x\a\x1B[2J", "\\033]0;x\\a\\033[2J"},
      {"\0\x01\x1F"s, "\\000\\001\\037"},
      {"\x7F", "\\177"},
      // C1 controls, well-formed UTF-8 but controls all the same.
      {"\u0080\u0085\u009B\u009F", "\\u0080\\u0085\\u009b\\u009f"},
      {"\u00A1", "\u00A1"},
      // Format characters that reorder or hide text, between neighbours
      // that stay as they are.
      {"\u061B\u061C\u061D", "\u061B\\u061c\u061D"},
      {"\u200A\u200B\u200C\u200D\u200E\u200F\u2010",
       "\u200A\\u200b\\u200c\\u200d\\u200e\\u200f\u2010"},
      {"\u2027\u2028\u2029\u202A\u202B\u202C\u202D\u202E\u202F",
       "\u2027\\u2028\\u2029\\u202a\\u202b\\u202c\\u202d\\u202e\u202F"},
      {"\u205F\u2060\u2061\u2062\u2063\u2064\u2065\u2066\u2067\u2068\u2069"
       "\u206A\u206F\u2070",
       "\u205F\\u2060\\u2061\\u2062\\u2063\\u2064\\u2065\\u2066\\u2067"
       "\\u2068\\u2069\\u206a\\u206f\u2070"},
      // Characters a terminal may draw as nothing, so that the argument
      // would pass for another; past U+FFFF in eight hex digits.
      {"--sm\u00ADart", "--sm\\u00adart"},
      {"\u3164\uFE0F\uFFA0", "\\u3164\\ufe0f\\uffa0"},
      {"--smart\U000E0041\U000E007F\U000E0100",
       "--smart\\U000e0041\\U000e007f\\U000e0100"},
      {"\U0001D172\U0001D173\U0001D17A\U0001D17B",
       "\U0001D172\\U0001d173\\U0001d17a\U0001D17B"},
      // The interlinear annotation characters.
      {"\uFFF8\uFFF9\uFFFA\uFFFB\uFFFC", "\\ufff8\\ufff9\\ufffa\\ufffb\uFFFC"},
      {"\uFEFE\uFEFF\uFF00", "\uFEFE\\ufeff\uFF00"},
      {"txt\u202Eexe.sh", "txt\\u202eexe.sh"},
      // Bytes that are not UTF-8, each alone; what follows is seen afresh.
      {"\x80", "\\x80"},
      {"\xFF\xFE", "\\xff\\xfe"},
      {"\xC3(", "\\xc3("},
      {"\xC3\xA9\xC3", "\u00E9\\xc3"},
      {"\xE2\x82", "\\xe2\\x82"},
      {"\xC0\xAF", "\\xc0\\xaf"},                    // overlong
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xE2\x1B[2J", "\\xe2\\033[2J"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printable(c.bytes), c.shown) << testing::escaped(c.bytes);
  }
}

// The code points shown escaped, written from Unicode 15.0.0's data files
// as Debian's unicode-data package installs them in /usr/share/unicode,
// apart from the code's own table: the ranges are the files' lines, as
// they stand there.
struct CodePoints {
  char32_t first;
  char32_t last;
};
constexpr CodePoints kEscapedByUnicode[] = {
    // UnicodeData.txt: General_Category Cc, the control characters.
    {0x0000, 0x001F},
    {0x007F, 0x009F},
    // DerivedCoreProperties.txt: Default_Ignorable_Code_Point.
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x061C, 0x061C},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180D},
    {0x180E, 0x180E},
    {0x180F, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x2064},
    {0x2065, 0x2065},
    {0x2066, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0000},
    {0xE0001, 0xE0001},
    {0xE0002, 0xE001F},
    {0xE0020, 0xE007F},
    {0xE0080, 0xE00FF},
    {0xE0100, 0xE01EF},
    {0xE01F0, 0xE0FFF},
    // PropList.txt: Bidi_Control.
    {0x061C, 0x061C},
    {0x200E, 0x200F},
    {0x202A, 0x202E},
    {0x2066, 0x2069},
    // UnicodeData.txt: LINE SEPARATOR and PARAGRAPH SEPARATOR, and the
    // INTERLINEAR ANNOTATION ANCHOR, SEPARATOR and TERMINATOR.
    {0x2028, 0x2029},
    {0xFFF9, 0xFFFB},
};

bool escaped_by_unicode(char32_t c) {
  for (const CodePoints& range : kEscapedByUnicode) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

// Returns `c` in UTF-8's bit pattern, surrogates too, which UTF-8 leaves
// out.
std::string encoded(char32_t c) {
  const auto byte = [](char32_t bits) {
    return static_cast<char>(static_cast<unsigned char>(bits));
  };
  if (c < 0x80) return std::string(1, byte(c));
  if (c < 0x800) return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000) {
    return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)),
            byte(0x80 | (c & 0x3F))};
  }
  return {byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)),
          byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
}

// Returns how C writes `c` in a string: its letter, three octal digits
// in ASCII, else \u and four hex digits, or \U and eight.
std::string c_escape(char32_t c) {
  switch (c) {
    case 0x07: return "\\a";
    case 0x08: return "\\b";
    case 0x09: return "\\t";
    case 0x0A: return "\\n";
    case 0x0B: return "\\v";
    case 0x0C: return "\\f";
    case 0x0D: return "\\r";
    default: break;
  }
  std::array<char, 16> written{};
  const auto value = static_cast<unsigned long>(c);
  std::snprintf(written.data(), written.size(),
                c < 0x80      ? "\\%03lo"
                : c <= 0xFFFF ? "\\u%04lx"
                              : "\\U%08lx",
                value);
  return written.data();
}

// Every code point, between two letters: as it is, escaped as C writes
// it where the Unicode data says it must be, or, for a surrogate, which
// is no UTF-8, byte by byte.
TEST(Printable, EscapesEveryCodePointThatUnicodeSaysMayHideOrReorder) {
  int wrong = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::string bytes = encoded(c);
    std::string shown;
    if (c >= 0xD800 && c <= 0xDFFF) {
      for (const char b : bytes) {
        std::array<char, 8> written{};
        std::snprintf(written.data(), written.size(), "\\x%02x",
                      static_cast<unsigned>(static_cast<unsigned char>(b)));
        shown += written.data();
      }
    } else {
      shown = escaped_by_unicode(c) ? c_escape(c) : bytes;
    }
    const std::string got = printable("a" + bytes + "z");
    if (got != "a" + shown + "z" && ++wrong <= 10) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned long>(c)
                    << " is shown as " << testing::escaped(got);
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace fishbowl
