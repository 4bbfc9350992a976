#include "dialogue.hpp"

#include <cassert>
#include <charconv>

#include "cards.hpp"

namespace fishbowl::bench {
namespace {

// The number that names a rank at the prompt, from its text form, or 0.
std::int32_t number_of(std::string_view text) {
  for (std::int32_t number = 1; number <= 13; ++number) {
    if (to_string(number_to_rank(number)) == text) return number;
  }
  return 0;
}

// Returns the first word of `text` and removes it with the blank after it.
std::string_view next_word(std::string_view& text) {
  const std::size_t blank = text.find(' ');
  const std::string_view word = text.substr(0, blank);
  text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
  return word;
}

// Returns the rank number of a card's text, its rank and a suit letter.
std::int32_t rank_of_card(std::string_view card) {
  return card.empty() ? 0 : number_of(card.substr(0, card.size() - 1));
}

// Reads the line a verbose table shows before the hand: items apart by
// ", ", each a name, ": " and a number.  Items it does not know are passed
// over.  Returns nothing unless the line counts both the computer's cards
// and the deck, which no other line does.
std::optional<TableLine> table_line(std::string_view line) {
  TableLine table;
  bool cards = false, deck = false;
  for (std::string_view rest = line; !rest.empty();) {
    const std::size_t comma = rest.find(", ");
    const std::string_view item = rest.substr(0, comma);
    rest.remove_prefix(comma == std::string_view::npos ? rest.size()
                                                       : comma + 2);
    const std::size_t colon = item.find(": ");
    if (colon == std::string_view::npos) continue;
    const std::string_view name = item.substr(0, colon);
    const std::string_view text = item.substr(colon + 2);
    int value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) continue;
    if (name == "Human Score") {
      table.human_score = value;
    } else if (name == "Computer Score") {
      table.computer_score = value;
    } else if (name == "Computer's cards") {
      table.computer_cards = value;
      cards = true;
    } else if (name == "Deck") {
      table.deck = value;
      deck = true;
    }
  }
  if (!cards || !deck) return std::nullopt;
  return table;
}

}  // namespace

int Seen::held(std::int32_t number) const {
  assert(number >= 1 && number <= 13);
  return cards[static_cast<std::size_t>(number)];
}

std::int32_t rank_after(std::string_view line, std::string_view opening) {
  if (!line.starts_with(opening)) return 0;
  line.remove_prefix(opening.size());
  return number_of(line.substr(0, line.find("s.")));
}

std::int32_t taken(const Seen& seen) {
  for (const std::string& line : seen.lines) {
    if (const std::int32_t n = rank_after(line, kHumanHas)) return n;
  }
  return 0;
}

std::int32_t computer_asked(const Seen& seen) {
  for (const std::string& line : seen.lines) {
    if (const std::int32_t n = rank_after(line, kHumanLacks)) return n;
  }
  return taken(seen);
}

Seen seen_in(std::string_view said) {
  Seen seen;
  for (std::string_view rest = said; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.starts_with("Human's Turn: ")) {
      // The hand: cards apart by blanks, each its rank and a suit letter.
      for (std::string_view cards = line.substr(14); !cards.empty();) {
        if (const std::int32_t n = rank_of_card(next_word(cards))) {
          ++seen.cards[static_cast<std::size_t>(n)];
        }
      }
      continue;
    }
    seen.lines.emplace_back(line);
    if (line.starts_with(kHumanDraws)) {
      std::string_view card = line.substr(kHumanDraws.size());
      if (card.ends_with('.')) card.remove_suffix(1);
      seen.drawn = rank_of_card(card);
    } else if (const std::int32_t n = rank_after(line, kHumanLaysDown)) {
      seen.person_laid_down.push_back(n);
    } else if (const std::int32_t m = rank_after(line, kComputerLaysDown)) {
      seen.computer_laid_down.push_back(m);
    } else if (std::optional<TableLine> table = table_line(line)) {
      seen.table = table;
    }
  }
  return seen;
}

}  // namespace fishbowl::bench
