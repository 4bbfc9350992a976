#include "printable.hpp"

#include <cstdint>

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
// letter where C has one, else three octal digits, or four hex ones past
// the ASCII range.
void append_escape(std::string& out, char32_t c) {
  constexpr std::string_view kLettered = "\a\b\t\n\v\f\r";
  constexpr std::string_view kLetters = "abtnvfr";
  out += '\\';
  if (const std::size_t at = kLettered.find(static_cast<char>(c));
      c < 0x80 && at != std::string_view::npos) {
    out += kLetters[at];
  } else if (c < 0x80) {
    append_digits(out, c, 8, 3);
  } else {
    out += 'u';
    append_digits(out, c, 16, 4);
  }
}

// The C0 controls, DEL and the C1 controls: Unicode's control characters.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The format characters a terminal draws as nothing while they reorder
// the text around them (the marks, embeddings, overrides and isolates of
// bidirectional text) or hide in it (zero-width spaces and joiners, the
// invisible operators, the byte order mark): an argument holding them
// could show as another.
bool is_hiding(char32_t c) {
  return c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
         c == 0xFEFF;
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
    } else if (is_control(utf8.code_point()) || is_hiding(utf8.code_point())) {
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
