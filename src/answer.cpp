#include "answer.hpp"

#include <algorithm>
#include <optional>

namespace fishbowl {

namespace {

// Returns the code points of `text`, or nothing when it is not well-formed
// UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no
// truncated sequence and no stray continuation byte.
std::optional<std::u32string> decode_utf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      decoded.push_back(lead);
      ++i;
      continue;
    }
    // The allowed range of the second byte depends on the lead byte; that
    // is what keeps out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t code_point = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code_point = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code_point = lead & 0x0FU;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code_point = lead & 0x07U;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return std::nullopt;
    }
    if (text.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < low || next > high) return std::nullopt;
      low = 0x80;
      high = 0xBF;
      code_point = (code_point << 6U) | (next & 0x3FU);
    }
    decoded.push_back(code_point);
    i += length;
  }
  return decoded;
}

// The characters Unicode gives the White_Space property.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string_view trim(std::u32string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Returns the rank that an optional sign and one or more ASCII digits name,
// or nothing when `text` is not of that form.
std::optional<Rank> rank_of_number(std::u32string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == U'+' || text.front() == U'-')) {
    negative = text.front() == U'-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::ranges::all_of(text, is_ascii_digit)) {
    return std::nullopt;
  }
  // Past 32 bits every number is out of range alike, so the value stops
  // growing there instead of overflowing.
  constexpr std::int64_t kBeyond32Bits = std::int64_t{1} << 32;
  std::int64_t value = 0;
  for (const char32_t digit : text) {
    value = std::min(value * 10 + (digit - U'0'), kBeyond32Bits);
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return Rank::None;
  return number_to_rank(static_cast<std::int32_t>(value));
}

std::optional<Rank> rank_of_letter(std::u32string_view text) {
  if (text.size() != 1) return std::nullopt;
  switch (text.front()) {
    case U'A': case U'a': return Rank::ACE;
    case U'J': case U'j': return Rank::JACK;
    case U'Q': case U'q': return Rank::QUEEN;
    case U'K': case U'k': return Rank::KING;
    default: return std::nullopt;
  }
}

Answer make(Answer::Kind kind, Rank rank = Rank::None) {
  return Answer{kind, rank, {}};
}

Answer unreadable(std::string error) {
  return Answer{Answer::Kind::UNREADABLE, Rank::None, std::move(error)};
}

}  // namespace

Answer interpret_answer(std::string_view line) {
  const std::optional<std::u32string> decoded = decode_utf8(line);
  if (!decoded) return unreadable("stream did not contain valid UTF-8");
  const std::u32string_view answer = trim(*decoded);
  if (answer.empty()) return make(Answer::Kind::BLANK);
  std::optional<Rank> rank = rank_of_number(answer);
  if (!rank) rank = rank_of_letter(answer);
  if (!rank) return make(Answer::Kind::NOT_A_RANK);
  return make(Answer::Kind::ASK, *rank);
}

Answer read_answer(std::istream& in) {
  std::string rank_enter;
  try {
    if (!std::getline(in, rank_enter)) {
      if (in.bad()) return unreadable("read error");
      return make(Answer::Kind::ENDED);
    }
  } catch (const std::ios_base::failure& failure) {
    return unreadable(failure.code().message());
  }
  return interpret_answer(rank_enter);
}

}  // namespace fishbowl
