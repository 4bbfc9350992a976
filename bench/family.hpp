#ifndef FISHBOWL_BENCH_FAMILY_HPP_
#define FISHBOWL_BENCH_FAMILY_HPP_

// Who plays in `opponents`: the family of scripted persons, each marked as
// one a computer may be tuned against or one held out, and the computers,
// beside which plays a yardstick that no player meets.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "computer/strategy.hpp"
#include "player.hpp"
#include "rules.hpp"

namespace fishbowl::bench {

// A scripted person of the family.
struct Entrant {
  std::string name;
  bool held_out = false;         // from tuning
  std::function<Person()> make;  // a fresh person for each game
};

// Returns the family, in the order the table shows it.
std::vector<Entrant> family();

// The person's side of a game, once the game has dealt it; only the
// yardstick and the watch over the computer look at it.
struct PersonHand {
  const Player* player = nullptr;

  const Player& operator*() const { return *player; }
};

// Makes a computer for one game, given the person's side.
using MakeComputer = std::function<Strategy(const PersonHand& person)>;

// A computer that plays the family.
struct Opponent {
  std::string name;
  MakeComputer make;
};

// The computer's last ask as the table heard it, while it stands refused:
// the person lacked the rank, and has not taken the computer's cards of it
// since.  A plain value.
class Refusal {
 public:
  void hear(const Ask& ask);

  // Returns the rank refused, or Rank::None.
  Rank rank() const { return rank_; }

  // Returns whether the person has drawn a card since the refusal.
  bool person_drew() const { return person_drew_; }

 private:
  Rank rank_ = Rank::None;
  bool person_drew_ = false;
};

// Which sets laid down both sides can see, as the table heard the asks: at
// a verbose table, every one; at a plain table, which lays sets down in
// silence, a set of the computer's only where the person saw all four of
// its cards go to the computer (its ask shows one, and each card the
// person handed over), since they can then count it complete.  The
// person's sets at a plain table the computer is not shown.  Copyable.
class Sight {
 public:
  void hear(const Ask& ask);

  // Returns whether both sides can see that `rank` is out of play.
  bool out_of_play(const ComputerView& view, Rank rank) const;

 private:
  // By rank index: the cards the person has seen the computer hold.
  std::array<int, kRanks> seen_{};
};

// The name of the random computer, whose games every other computer's
// are measured against.
inline constexpr const char* kRandomComputer = "random";
// The name of the computer under tuning.
inline constexpr const char* kSmartComputer = "smart";

// Returns the game's two computers, the random one first, and the
// yardstick: a computer that sees the person's hand and their sets, and
// plays as a computer that must look sensible may: it never asks for a
// rank both sides can see is out of play (see Sight), nor again for one it
// was just refused before the person draws; its own sets the person cannot
// tell it may fish with.  It completes a set where it can; else fishes where
// the person lacks a rank, with one it holds if it can; else takes a rank it
// holds none of (cards asked back cost it nothing); else asks for any
// rank in play.  Equals at random.
std::vector<Opponent> computers();

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_FAMILY_HPP_
