#include "reference_answer.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace fishbowl::testing {

namespace {

// One row of the table of well-formed UTF-8 byte sequences in the Unicode
// standard (chapter 3, table 3-7): the range of the first byte, how many
// bytes the sequence has, and the range of the second byte.  Every later
// byte is 80..BF.
struct Row {
  unsigned char first_low, first_high;
  std::size_t length;
  unsigned char second_low, second_high;
};

constexpr std::array<Row, 9> kWellFormed{{
    {0x00, 0x7F, 1, 0x00, 0x00},
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

bool within(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// Returns the code points of `bytes`, or nothing when any sequence in them
// is not in the table.
std::optional<std::u32string> decode(std::string_view bytes) {
  std::u32string code_points;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto byte = [&](std::size_t k) {
      return static_cast<unsigned char>(bytes[at + k]);
    };
    const auto row =
        std::find_if(kWellFormed.begin(), kWellFormed.end(), [&](const Row& r) {
          return within(byte(0), r.first_low, r.first_high);
        });
    if (row == kWellFormed.end() || bytes.size() - at < row->length) {
      return std::nullopt;
    }
    if (row->length > 1 &&
        !within(byte(1), row->second_low, row->second_high)) {
      return std::nullopt;
    }
    for (std::size_t k = 2; k < row->length; ++k) {
      if (!within(byte(k), 0x80, 0xBF)) return std::nullopt;
    }
    // The bits of the first byte after its length marker, then six bits
    // from each byte after it (table 3-6).
    const unsigned first_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = byte(0) & first_bits[row->length];
    for (std::size_t k = 1; k < row->length; ++k) {
      c = (c << 6U) | (byte(k) & 0x3FU);
    }
    code_points += c;
    at += row->length;
  }
  return code_points;
}

// The 25 code points with the White_Space property (Unicode's
// PropList.txt).
constexpr std::array<char32_t, 25> kWhiteSpace{
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

bool is_white(char32_t c) {
  return std::find(kWhiteSpace.begin(), kWhiteSpace.end(), c) !=
         kWhiteSpace.end();
}

// The rank the dialogue names by `number`: 1 for aces, 2 to 13 for two to
// king, none for any other.
Rank rank_numbered(long long number) {
  if (number == 1) return Rank::ACE;
  if (number >= 2 && number <= 13) return static_cast<Rank>(number);
  return Rank::None;
}

Answer ask(Rank rank) { return Answer{Answer::Kind::ASK, rank, {}}; }

}  // namespace

Answer reference_answer(std::string_view line) {
  const std::optional<std::u32string> decoded = decode(line);
  if (!decoded) {
    return Answer{Answer::Kind::UNREADABLE, Rank::None,
                  "stream did not contain valid UTF-8"};
  }
  std::u32string text = *decoded;
  while (!text.empty() && is_white(text.back())) text.pop_back();
  while (!text.empty() && is_white(text.front())) text.erase(0, 1);

  if (text.empty()) return Answer{Answer::Kind::BLANK, Rank::None, {}};
  if (text == U"A" || text == U"a") return ask(Rank::ACE);
  if (text == U"J" || text == U"j") return ask(Rank::JACK);
  if (text == U"Q" || text == U"q") return ask(Rank::QUEEN);
  if (text == U"K" || text == U"k") return ask(Rank::KING);

  const bool negative = text.front() == U'-';
  std::u32string digits = text;
  if (text.front() == U'+' || negative) digits.erase(0, 1);
  const bool all_digits =
      !digits.empty() && std::all_of(digits.begin(), digits.end(), [](auto c) {
        return c >= U'0' && c <= U'9';
      });
  if (!all_digits) return Answer{Answer::Kind::NOT_A_RANK, Rank::None, {}};
  while (digits.size() > 1 && digits.front() == U'0') digits.erase(0, 1);
  // Eleven digits or more are beyond 32 bits whatever they are.
  if (digits.size() > 10) return ask(Rank::None);
  long long number = 0;
  for (const char32_t d : digits) number = number * 10 + (d - U'0');
  if (negative) number = -number;
  if (number < -2147483648LL || number > 2147483647LL) return ask(Rank::None);
  return ask(rank_numbered(number));
}

bool same(const Answer& a, const Answer& b) {
  return a.kind == b.kind && a.rank == b.rank && a.error == b.error;
}

std::string escaped(std::string_view bytes) {
  std::string shown;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7F && value != '\\') {
      shown += byte;
    } else {
      std::array<char, 5> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02X", value);
      shown += hex.data();
    }
  }
  return shown;
}

}  // namespace fishbowl::testing
