#ifndef FISHBOWL_BENCH_RULES_HPP_
#define FISHBOWL_BENCH_RULES_HPP_

// What the scripted persons' rules are made of: a person, the worth it
// gives each rank, and the choices that recur across the family.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>

#include "books.hpp"
#include "dialogue.hpp"
#include "random.hpp"

namespace fishbowl::bench {

// A scripted person: returns the number to type, from what was seen and
// with `random` for its own chances.  May remember earlier answers.
using Person = std::function<std::int32_t(const Seen&, Random&)>;

// How a person chooses between ranks that its rule rates alike: the one of
// the lowest number, or one at random.
enum class Ties { LOWEST, RANDOM };

// Worth, by rank number (1 to 13); a rank worth 0 is never chosen.
using Worth = std::array<int, 14>;

// Returns the rank worth most, the lowest number or one at random among
// equals as `ties` says, or 0 when none is worth more than 0.
std::int32_t best(const Worth& worth, Ties ties, Random& random);

// Returns the rank held most, or 0 for an empty hand.
std::int32_t most_held(const Seen& seen, Ties ties, Random& random);

// Returns the rank held fewest of, none where the hand lacks a rank.
std::int32_t fewest_held(const Seen& seen, Ties ties, Random& random);

// Returns a rank the person holds, each as likely, or 0 for an empty hand.
std::int32_t any_held(const Seen& seen, Random& random);

// Returns `number`, or a rank at random in place of 0.
std::int32_t or_random(std::int32_t number, Random& random);

// Returns whether the books say the computer may hold a card of rank
// `number` in its hand.  Requires: 1 <= number <= 13.
bool may_hold_some(const Books& books, std::int32_t number);

// Returns a rank whose set the person completes for certain: it holds
// some, and the computer surely holds the rest; or 0.
std::int32_t completes_a_set(const Books& books);

// Returns the rank the computer surely holds most of, or 0.
std::int32_t surest_take(const Books& books, Random& random);

// How a person who keeps books rates the ranks to ask for when they show
// nothing to take: a rank worth 0 is never asked for.
using Fishing = Worth (*)(const Books&);

// A patience that never runs out.
inline constexpr int kNeverBreaks = std::numeric_limits<int>::max();

// Returns a person who keeps books that trust what `trust` says: asks for
// a set it completes for certain; else, while fewer than `patience` cycles
// have passed without a draw, takes back the rank the computer surely
// holds most of, or asks for the rank `fishing` rates highest (breaking
// ties as `ties` says); else fishes with 0.
Person book_keeping_person(Books::Trust trust, int patience, Fishing fishing,
                           Ties ties);

// How many cycles without a draw a person who keeps books goes on taking
// back: a number drawn at its first answer of each game, uniformly from
// `fewest` to `most`, with the person's own chances; none is drawn where
// the two are equal.  A plain value.
struct Patience {
  int fewest = 40;
  int most = 40;
};

// When a person who keeps books asks for the rank its `Fishing` rates
// highest: only while its patience lasts, fishing with 0 once it has run
// out; or whenever it has nothing certain to complete and nothing to take
// back.
enum class FishesBy { WHILE_PATIENT, ALWAYS };

// Returns a person who keeps books as the one above does, with a patience
// drawn as `patience` says, who asks for the rank `fishing` rates highest
// (0 where it rates none above 0) when `when` says.
// Requires: 0 <= patience.fewest <= patience.most.
Person book_keeping_person(Books::Trust trust, Patience patience,
                           Fishing fishing, Ties ties, FishesBy when);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_RULES_HPP_
