/*
 * Picks a rank to ask for by giving the 13 ranks a worth and taking the best, with 0 standing for
 * no rank throughout. The book-keeping person is a closure that carries its books and its patience
 * from answer to answer. At each answer it reads what it saw, tries its rules in order of
 * certainty and tells the books what it asked.
 */
#include "rules.hpp"

#include <cassert>
#include <optional>

namespace fishbowl::bench {

std::int32_t best(const Worth& worth, Ties ties, Random& random) {
  // Starting at 0 shuts out ranks worth nothing. With worth 5 at ranks 4 and 9 and less elsewhere,
  // `equals` ends at 2; a pick of 1 returns 4, a pick of 2 returns 9.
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
  // Needs no upper bound, since `equals` ranks match `top` and `pick` is at most that many.
  for (std::int32_t n = 1;; ++n) {
    if (worth[static_cast<std::size_t>(n)] == top && --pick == 0) return n;
  }
}

std::int32_t most_held(const Seen& seen, Ties ties, Random& random) {
  return best(seen.cards, ties, random);
}

std::int32_t fewest_held(const Seen& seen, Ties ties, Random& random) {
  Worth worth{};
  for (std::int32_t n = 1; n <= 13; ++n) {
    // Turns few into much: one card held is worth 4, three are worth 2, and a rank not held is
    // worth 5 and so wins.
    worth[static_cast<std::size_t>(n)] = 5 - seen.held(n);
  }
  return best(worth, ties, random);
}

std::int32_t any_held(const Seen& seen, Random& random) {
  Worth held{};
  for (std::int32_t n = 1; n <= 13; ++n) {
    // Worth is 1 or 0, so all held ranks tie and the draw among them is even.
    held[static_cast<std::size_t>(n)] = seen.held(n) > 0;
  }
  return best(held, Ties::RANDOM, random);
}

std::int32_t or_random(std::int32_t number, Random& random) {
  return number != 0 ? number : random.uniform(1, 13);
}

bool may_hold_some(const Books& books, std::int32_t number) {
  for (int count = 1; count < Books::kAllFour; ++count) {
    if (books.may_hold(number, count)) return true;
  }
  return false;
}

std::int32_t completes_a_set(const Books& books) {
  for (std::int32_t n = 1; n <= 13; ++n) {
    // Both sides must add something: three held and one surely with the computer pass, four with
    // either side alone don't.
    if (books.held(n) > 0 && books.fewest_held(n) > 0 &&
        books.held(n) + books.fewest_held(n) == 4) {
      return n;
    }
  }
  return 0;
}

std::int32_t surest_take(const Books& books, Random& random) {
  Worth worth{};
  for (std::int32_t n = 1; n <= 13; ++n) {
    worth[static_cast<std::size_t>(n)] = books.fewest_held(n);
  }
  return best(worth, Ties::LOWEST, random);
}

Person book_keeping_person(Books::Trust trust, int patience, Fishing fishing,
                           Ties ties) {
  return book_keeping_person(trust, Patience{patience, patience}, fishing, ties,
                             FishesBy::WHILE_PATIENT);
}

Person book_keeping_person(Books::Trust trust, Patience patience,
                           Fishing fishing, Ties ties, FishesBy when) {
  assert(0 <= patience.fewest && patience.fewest <= patience.most &&
         "a patience drawn from an empty range");
  // Copying the person copies its books and drawn patience too, and the copies then go separate
  // ways.
  return [books = Books(trust), patience, fishing, ties, when,
          cycles = std::optional<int>()](const Seen& seen,
                                         Random& random) mutable {
    // A fixed patience takes no chance, so that the person's other chances
    // fall as they would without one.
    if (!cycles) {
      cycles = patience.fewest == patience.most
                   ? patience.fewest
                   : random.uniform(patience.fewest, patience.most);
    }
    books.read(seen);
    std::int32_t ask = completes_a_set(books);
    // A patience of 40 lasts through 0 to 39 quiet cycles; one of 0 is spent from the start.
    const bool patient = books.quiet_cycles() < *cycles;
    if (ask == 0 && patient) ask = surest_take(books, random);
    if (ask == 0 && (patient || when == FishesBy::ALWAYS)) {
      ask = best(fishing(books), ties, random);
    }
    // The books are told of a 0 as well, so they hear of every answer.
    books.asked(ask);
    return ask;
  };
}

}  // namespace fishbowl::bench
