#include "printable.hpp"

#include <gtest/gtest.h>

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
      {"\u2029\u202A\u202B\u202C\u202D\u202E\u202F",
       "\u2029\\u202a\\u202b\\u202c\\u202d\\u202e\u202F"},
      {"\u205F\u2060\u2061\u2062\u2063\u2064\u2065\u2066\u2067\u2068\u2069"
       "\u206A",
       "\u205F\\u2060\\u2061\\u2062\\u2063\\u2064\\u2065\\u2066\\u2067"
       "\\u2068\\u2069\u206A"},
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

}  // namespace
}  // namespace fishbowl
