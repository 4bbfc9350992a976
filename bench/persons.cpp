/*
 * Builds each scripted person as a closure that maps the dialogue since its last answer to the
 * next number to type. Ranks run from 1 to 13, and the rules pass 0 on for "no such rank", which
 * the simpler persons replace with a fallback and the book-keeping ones type as a fish. Those that
 * remember keep their state in the closure, so each game needs a fresh person, called once per
 * answer in order. Chance comes only from the `random` passed in.
 */
#include "persons.hpp"

#include <cassert>
#include <set>

#include "books.hpp"
#include "monte_carlo.hpp"

namespace fishbowl::bench {
namespace {

// Returns the worth `worth` gives each rank by the person's cards of it in
// `books`.  Requires: `worth` rates 0 cards 0, so that the person fishes
// only with ranks it holds, and with 0 from an empty hand.
template <int (*worth)(int held)>
Worth by_held(const Books& books) {
  Worth rated{};
  // Entry 0 stays 0, since the loop starts at rank 1.
  for (std::int32_t n = 1; n <= 13; ++n) {
    rated[static_cast<std::size_t>(n)] = worth(books.held(n));
  }
  return rated;
}

// The experts' baits, as worth by the cards held.
int as_many(int held) { return held; }
int if_any(int held) { return held > 0 ? 1 : 0; }
// Turns the count round so that fewer cards rate higher, yet none rates 0: one card gives 4, three
// give 2.
int fewest_first(int held) { return held > 0 ? 5 - held : 0; }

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
    // Lines are taken in the order spoken, so the later word on a rank wins: "Computer has 7s."
    // then "Human has 7s." leaves 7 remembered.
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
      // The set runs upwards and the test is strict, so the lowest rank wins among equals.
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
    // Forgetting comes before the new ask is noted, so the latest ask is in mind for this answer
    // even at 100 percent.
    std::erase_if(memory, [&](std::int32_t) {
      return random.uniform(1, 100) <= lapses.forget_percent;
    });
    if (const std::int32_t asked = computer_asked(seen)) {
      // Erasing first keeps the ranks distinct: 9, 5, 2 and a new ask for 5 give 5, 9, 2.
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
      // With no other rank in hand, all rate 0 and the chosen ask stands.
      if (const std::int32_t slip = best(other, Ties::RANDOM, random)) {
        ask = slip;
      }
    }
    return ask;
  };
}

Person expert_person(int patience, Bait bait) {
  return expert_person(Patience{patience, patience}, bait);
}

Person expert_person(Patience patience, Bait bait) {
  Fishing fishing = [](const Books&) { return Worth{}; };
  if (bait == Bait::MOST_HELD) fishing = by_held<as_many>;
  if (bait == Bait::ANY_HELD) fishing = by_held<if_any>;
  if (bait == Bait::FEWEST_HELD) fishing = by_held<fewest_first>;
  // ANY_HELD rates its ranks alike, so only random ties spread its choice.
  return book_keeping_person(
      Books::Trust::ASKS_SHOW_A_CARD, patience, fishing,
      bait == Bait::ANY_HELD ? Ties::RANDOM : Ties::LOWEST, FishesBy::ALWAYS);
}

Person monte_carlo_person(int patience, int samples) {
  assert(patience >= 0 && samples > 0 && "a patience or sample out of range");
  return [books = Books(Books::Trust::ASKS_SHOW_A_CARD), replies = Replies(),
          last = std::int32_t{-1}, patience,
          samples](const Seen& seen, Random& random) mutable {
    books.read(seen);
    // Must run before `last` is overwritten: it pairs the previous ask with the computer's reply.
    // -1 means nothing asked yet; 0 showed no card.
    if (last >= 0) replies.heard(last != 0, computer_asked(seen) == last);
    last = books.quiet_cycles() < patience
               ? weighed_ask(books, replies, samples, random)
               : completes_a_set(books);
    books.asked(last);
    return last;
  };
}

}  // namespace fishbowl::bench
