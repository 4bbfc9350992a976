#ifndef FISHBOWL_BENCH_MONTE_CARLO_HPP_
#define FISHBOWL_BENCH_MONTE_CARLO_HPP_

// How the person who plays the computer's own kind of game imagines the
// cards it cannot see, and weighs its asks on them.

#include <array>
#include <cstdint>

#include "books.hpp"
#include "random.hpp"

namespace fishbowl::bench {

// One way the cards the person cannot see may lie: how many of each rank
// are on the computer's side (Books::kAllFour: its whole set, laid down or
// in hand) and in the deck, by rank number.  A plain value.
struct Unseen {
  std::array<int, 14> computer{};
  std::array<int, 14> deck{};
};

// The ways the unseen cards may lie that a person's books allow, with the
// chance a fair deal gives each: each rank's count on the computer's side
// is weighted by the ways to choose that many of its unseen cards, and the
// deck holds as many cards as the books count.  Should no way of the
// counts the books allow add up to that deck, it is let go.  Copyable.
class Imagined {
 public:
  explicit Imagined(const Books& books);

  // Returns one of the ways, drawn with its chance.
  Unseen draw(Random& random) const;

 private:
  std::array<int, 14> unseen_{};        // by rank: cards the person can't see
  std::array<unsigned, 14> allowed_{};  // by rank: a bit for each count
  int deck_ = 0;
  bool fits_ = false;  // some way adds up to the deck
  // ways_[n][d]: the weighted ways ranks n to 13 leave d cards in the deck.
  std::array<std::array<double, 53>, 15> ways_{};
};

// The chance the person gives each reply of the computer, learned in the
// game: that it asks back the rank the person just asked for and holds,
// and otherwise asks, each as likely, for a rank it holds.
class Replies {
 public:
  // Enters one of the computer's replies: whether the person had just
  // asked for a rank (and so shown it), and whether the computer asked
  // back that rank.
  void heard(bool shown, bool asked_back);

  // Returns the chance that the computer asks back a rank just shown: a
  // half before any reply is heard, and nearer the share heard after.
  double ask_back() const;

 private:
  int chances_ = 0;
  int backs_ = 0;
};

// Returns the number the person who plays the computer's own kind of game
// types: it imagines `samples` ways the unseen cards may lie (the same
// ones for every ask), and on each plays every ask that may change
// something (0, which shows nothing; each rank it holds; each rank the
// computer may hold) and each reply as `replies` weigh them.  It asks for
// the one worth most on average: the sets each side has then, and for
// each rank still in play a worth that grows faster than the cards held,
// or the game's final score where the deck runs out.  Among equals it
// prefers 0, then the lowest number.
// Requires: samples > 0.
std::int32_t weighed_ask(const Books& books, const Replies& replies,
                         int samples, Random& random);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_MONTE_CARLO_HPP_
