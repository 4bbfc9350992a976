#include "persons.hpp"

#include <set>

#include "cards.hpp"

namespace fishbowl::bench {
namespace {

// The number that names a rank at the prompt, from its text form.
std::int32_t number_of(std::string_view text) {
  for (std::int32_t number = 1; number <= 13; ++number) {
    if (to_string(number_to_rank(number)) == text) return number;
  }
  return 0;
}

// Returns the rank number from "<prefix><rank>s." in `line`, or 0.
std::int32_t rank_after(std::string_view line, std::string_view prefix) {
  if (!line.starts_with(prefix)) return 0;
  line.remove_prefix(prefix.size());
  return number_of(line.substr(0, line.find("s.")));
}

// Returns the rank number held most (the lowest among equals), or 0 for an
// empty hand.
std::int32_t most_held(const Seen& seen) {
  std::int32_t best = 0;
  for (std::int32_t n = 1; n <= 13; ++n) {
    if (seen.held(n) > 0 && (best == 0 || seen.held(n) > seen.held(best))) {
      best = n;
    }
  }
  return best;
}

}  // namespace

Seen seen_in(std::string_view said) {
  Seen seen;
  for (std::string_view rest = said; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.starts_with("Human's Turn: ")) {
      seen.lines.emplace_back(line);
      continue;
    }
    // The hand: cards apart by blanks, each its rank and a suit letter.
    std::string_view cards = line.substr(14);
    while (!cards.empty()) {
      const std::size_t blank = cards.find(' ');
      const std::string_view card = cards.substr(0, blank);
      if (!card.empty())
        ++seen.cards[static_cast<std::size_t>(
            number_of(card.substr(0, card.size() - 1)))];
      cards.remove_prefix(blank == std::string_view::npos ? cards.size()
                                                          : blank + 1);
    }
  }
  return seen;
}

namespace {

std::int32_t or_random(std::int32_t number, Random& random) {
  return number != 0 ? number : random.uniform(1, 13);
}

}  // namespace

Person random_person() {
  return [](const Seen&, Random& random) { return random.uniform(1, 13); };
}

Person most_person() {
  return [](const Seen& seen, Random& random) {
    return or_random(most_held(seen), random);
  };
}

Person fewest_person() {
  return [](const Seen& seen, Random&) {
    std::int32_t best = 1;
    for (std::int32_t n = 2; n <= 13; ++n) {
      if (seen.held(n) < seen.held(best)) best = n;
    }
    return best;
  };
}

// Asks back the rank the computer just took, else at random.
Person ask_back_person() {
  return [](const Seen& seen, Random& random) {
    for (const std::string& line : seen.lines) {
      if (const std::int32_t taken = rank_after(line, "Human has ")) {
        return taken;
      }
    }
    return random.uniform(1, 13);
  };
}

// Remembers the ranks the computer has shown, by asking for them or being
// handed them, and forgets those it has had to give up or said it lacks;
// asks for a remembered one first (the one held most), else the rank held
// most.
Person remembering_person() {
  return [shown = std::set<std::int32_t>()](const Seen& seen,
                                            Random& random) mutable {
    for (const std::string& line : seen.lines) {
      if (const std::int32_t n = rank_after(line, "Human has "))
        shown.insert(n);
      if (const std::int32_t n = rank_after(line, "Human does not have ")) {
        shown.insert(n);
      }
      if (const std::int32_t n = rank_after(line, "Computer has ")) {
        shown.erase(n);
      }
      if (const std::int32_t n = rank_after(line, "Computer does not have ")) {
        shown.erase(n);
      }
    }
    std::int32_t best = 0;
    for (const std::int32_t n : shown) {
      if (best == 0 || seen.held(n) > seen.held(best)) best = n;
    }
    return best != 0 ? best : or_random(most_held(seen), random);
  };
}

}  // namespace fishbowl::bench
