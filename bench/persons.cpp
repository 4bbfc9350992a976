#include "persons.hpp"

#include <set>

#include "books.hpp"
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

}  // namespace

std::int32_t rank_after(std::string_view line, std::string_view opening) {
  if (!line.starts_with(opening)) return 0;
  line.remove_prefix(opening.size());
  return number_of(line.substr(0, line.find("s.")));
}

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

// Worth, by rank number (1 to 13); a rank worth 0 is never chosen.
using Worth = std::array<int, 14>;

// Returns the rank worth most, the lowest number or one at random among
// equals as `ties` says, or 0 when none is worth more than 0.
std::int32_t best(const Worth& worth, Ties ties, Random& random) {
  int top = 0;
  std::int32_t equals = 0;
  for (std::size_t n = 1; n <= 13; ++n) {
    if (worth[n] > top) {
      top = worth[n];
      equals = 1;
    } else if (worth[n] == top && top > 0) {
      ++equals;
    }
  }
  if (equals == 0) return 0;
  std::int32_t pick = ties == Ties::RANDOM ? random.uniform(1, equals) : 1;
  for (std::int32_t n = 1;; ++n) {
    if (worth[static_cast<std::size_t>(n)] == top && --pick == 0) return n;
  }
}

// Returns the rank held most, or 0 for an empty hand.
std::int32_t most_held(const Seen& seen, Ties ties, Random& random) {
  return best(seen.cards, ties, random);
}

// Returns the rank held fewest of, none where the hand lacks a rank.
std::int32_t fewest_held(const Seen& seen, Ties ties, Random& random) {
  Worth worth{};
  for (std::int32_t n = 1; n <= 13; ++n) {
    worth[static_cast<std::size_t>(n)] = 5 - seen.held(n);
  }
  return best(worth, ties, random);
}

// Returns `number`, or a rank at random in place of 0.
std::int32_t or_random(std::int32_t number, Random& random) {
  return number != 0 ? number : random.uniform(1, 13);
}

// Returns the rank the computer took from the person in `seen`, or 0.
std::int32_t taken(const Seen& seen) {
  for (const std::string& line : seen.lines) {
    if (const std::int32_t n = rank_after(line, kHumanHas)) return n;
  }
  return 0;
}

// Returns the rank the computer asked for in `seen`, or 0.
std::int32_t computer_asked(const Seen& seen) {
  for (const std::string& line : seen.lines) {
    if (const std::int32_t n = rank_after(line, kHumanLacks)) return n;
  }
  return taken(seen);
}

// Returns whether the books say the computer may hold a card of the rank
// in its hand.
bool may_hold_some(const Books& books, std::int32_t number) {
  for (int count = 1; count < Books::kAllFour; ++count) {
    if (books.may_hold(number, count)) return true;
  }
  return false;
}

// Returns a rank whose set the person completes for certain: it holds
// some, and the computer surely holds the rest.
std::int32_t completes_a_set(const Books& books) {
  for (std::int32_t n = 1; n <= 13; ++n) {
    if (books.held(n) > 0 && books.fewest_held(n) > 0 &&
        books.held(n) + books.fewest_held(n) == 4) {
      return n;
    }
  }
  return 0;
}

// Returns the rank the computer surely holds most of, or 0.
std::int32_t surest_take(const Books& books, Random& random) {
  Worth worth{};
  for (std::int32_t n = 1; n <= 13; ++n) {
    worth[static_cast<std::size_t>(n)] = books.fewest_held(n);
  }
  return best(worth, Ties::LOWEST, random);
}

// How a person who keeps books rates the ranks to ask for when they show
// nothing to take: a rank worth 0 is never asked for.
using Fishing = Worth (*)(const Books&);

// A person who keeps books that trust what `trust` says: asks for a set it
// completes for certain; else, while fewer than `patience` cycles have
// passed without a draw, takes back the rank the computer surely holds
// most of, or asks for the rank `fishing` rates highest (breaking ties as
// `ties` says); else fishes with 0.
Person book_keeping_person(Books::Trust trust, int patience, Fishing fishing,
                           Ties ties) {
  return [books = Books(trust), patience, fishing, ties](
             const Seen& seen, Random& random) mutable {
    books.read(seen);
    std::int32_t ask = completes_a_set(books);
    if (ask == 0 && books.quiet_cycles() < patience) {
      ask = surest_take(books, random);
      if (ask == 0) ask = best(fishing(books), ties, random);
    }
    books.asked(ask);
    return ask;
  };
}

}  // namespace

Person random_person() {
  return [](const Seen&, Random& random) { return random.uniform(1, 13); };
}

Person most_person(Ties ties) {
  return [ties](const Seen& seen, Random& random) {
    return or_random(most_held(seen, ties, random), random);
  };
}

Person fewest_person(Ties ties) {
  return [ties](const Seen& seen, Random& random) {
    return fewest_held(seen, ties, random);
  };
}

Person ask_back_person() {
  return [](const Seen& seen, Random& random) {
    return or_random(taken(seen), random);
  };
}

Person remembering_person() {
  return [shown = std::set<std::int32_t>()](const Seen& seen,
                                            Random& random) mutable {
    for (const std::string& line : seen.lines) {
      if (const std::int32_t n = rank_after(line, kHumanHas)) shown.insert(n);
      if (const std::int32_t n = rank_after(line, kHumanLacks)) {
        shown.insert(n);
      }
      if (const std::int32_t n = rank_after(line, kComputerHas)) {
        shown.erase(n);
      }
      if (const std::int32_t n = rank_after(line, kComputerLacks)) {
        shown.erase(n);
      }
    }
    std::int32_t best = 0;
    for (const std::int32_t n : shown) {
      if (best == 0 || seen.held(n) > seen.held(best)) best = n;
    }
    return best != 0 ? best
                     : or_random(most_held(seen, Ties::LOWEST, random), random);
  };
}

Person ask_back_most_person(Ties ties) {
  return [ties](const Seen& seen, Random& random) {
    const std::int32_t back = taken(seen);
    return back != 0 ? back : or_random(most_held(seen, ties, random), random);
  };
}

Person ask_back_fewest_person(Ties ties) {
  return [ties](const Seen& seen, Random& random) {
    const std::int32_t back = taken(seen);
    return back != 0 ? back : fewest_held(seen, ties, random);
  };
}

Person human_like_person(Ties ties, Lapses lapses) {
  return [ties, lapses, memory = std::vector<std::int32_t>()](
             const Seen& seen, Random& random) mutable {
    std::erase_if(memory, [&](std::int32_t) {
      return random.uniform(1, 100) <= lapses.forget_percent;
    });
    if (const std::int32_t asked = computer_asked(seen)) {
      std::erase(memory, asked);
      memory.insert(memory.begin(), asked);
      if (memory.size() > 3) memory.pop_back();
    }
    std::int32_t ask = 0;
    for (const std::int32_t n : memory) {
      if (seen.held(n) > 0) {
        ask = n;
        break;
      }
    }
    if (ask == 0) ask = or_random(most_held(seen, ties, random), random);
    if (random.uniform(1, 100) <= lapses.slip_percent) {
      Worth other{};
      for (std::int32_t n = 1; n <= 13; ++n) {
        other[static_cast<std::size_t>(n)] = seen.held(n) > 0 && n != ask;
      }
      if (const std::int32_t slip = best(other, Ties::RANDOM, random)) {
        ask = slip;
      }
    }
    return ask;
  };
}

Person expert_person() {
  return book_keeping_person(
      Books::Trust::ASKS_SHOW_A_CARD, 40, [](const Books&) { return Worth{}; },
      Ties::LOWEST);
}

Person counting_person() {
  return book_keeping_person(
      Books::Trust::DIALOGUE, 10,
      [](const Books& books) {
        Worth worth{};
        for (std::int32_t n = 1; n <= 13; ++n) {
          if (may_hold_some(books, n)) {
            worth[static_cast<std::size_t>(n)] = books.held(n);
          }
        }
        return worth;
      },
      Ties::LOWEST);
}

Person bluffing_person() {
  return book_keeping_person(
      Books::Trust::ASKS_SHOW_A_CARD, 40,
      [](const Books& books) {
        Worth worth{};
        for (std::int32_t n = 1; n <= 13; ++n) {
          worth[static_cast<std::size_t>(n)] =
              books.held(n) == 0 && may_hold_some(books, n);
        }
        return worth;
      },
      Ties::RANDOM);
}

}  // namespace fishbowl::bench
