/*
 * Builds each person as a closure that turns what was seen of the dialogue into the rank to ask
 * for next. Two give book_keeping_person a table of worths, one reads its own Books, and two go by
 * the latest Seen, one of them also remembering a rank. What is remembered lives inside the
 * closure, so it carries over from ask to ask and a new game needs a new person.
 */
#include "held_out.hpp"

#include <cassert>

namespace fishbowl::bench {
namespace {

// Returns the rank the computer said it lacked when the person asked, or 0.
std::int32_t refused(const Seen& seen) {
  for (const std::string& line : seen.lines) {
    if (const std::int32_t n = rank_after(line, kComputerLacks)) return n;
  }
  return 0;
}

// Returns the rank held fewest of among those held, or 0 for an empty hand.
std::int32_t fewest_of_those_held(const Seen& seen, Random& random) {
  Worth worth{};
  for (std::int32_t n = 1; n <= 13; ++n) {
    // The highest worth wins in best, so the count is turned over: one card weighs 4, three weigh
    // 2.
    if (seen.held(n) > 0) worth[static_cast<std::size_t>(n)] = 5 - seen.held(n);
  }
  return best(worth, Ties::RANDOM, random);
}

}  // namespace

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
          // True counts as 1, so the candidates tie and Ties::RANDOM spreads the asks among them.
          worth[static_cast<std::size_t>(n)] =
              books.held(n) == 0 && may_hold_some(books, n);
        }
        return worth;
      },
      Ties::RANDOM);
}

Person moody_person() {
  return [books = Books(Books::Trust::DIALOGUE), patience = 0](
             const Seen& seen, Random& random) mutable {
    // Zero marks a patience not yet drawn; the draw is at least 2, so it happens once per person.
    if (patience == 0) patience = random.uniform(2, 120);
    books.read(seen);
    std::int32_t ask = completes_a_set(books);
    if (ask == 0 && books.quiet_cycles() < patience) {
      ask = surest_take(books, random);
      if (ask == 0) ask = any_held(seen, random);
    } else if (ask == 0) {
      Worth to_draw{};
      for (std::int32_t n = 1; n <= 13; ++n) {
        to_draw[static_cast<std::size_t>(n)] =
            books.held(n) > 0 && books.lacks(n);
      }
      ask = best(to_draw, Ties::RANDOM, random);
    }
    books.asked(ask);
    return ask;
  };
}

Person sometimes_asks_back_person(int percent) {
  assert(percent >= 0 && percent <= 100);
  return [percent](const Seen& seen, Random& random) {
    const std::int32_t back = taken(seen);
    // A percent of 0 never passes, as the draw starts at 1, and 100 always does.
    if (back != 0 && random.uniform(1, 100) <= percent) return back;
    return or_random(any_held(seen, random), random);
  };
}

Person stubborn_person(int percent) {
  assert(percent >= 0 && percent <= 100);
  return [percent, last = std::int32_t{0}](const Seen& seen,
                                           Random& random) mutable {
    // A text without an ask leaves the older one standing, so the hand is checked for that rank
    // below.
    if (const std::int32_t asked = computer_asked(seen)) last = asked;
    const std::int32_t again = refused(seen);
    if (again != 0 && random.uniform(1, 100) <= percent) return again;
    if (last != 0 && seen.held(last) > 0) return last;
    return or_random(fewest_of_those_held(seen, random), random);
  };
}

}  // namespace fishbowl::bench
