#ifndef FISHBOWL_BENCH_PERSONS_HPP_
#define FISHBOWL_BENCH_PERSONS_HPP_

// The scripted persons that a computer may be tuned against: each chooses
// the number to type at the prompt from what a person at the console sees
// and nothing else, the line that shows their hand and the messages of
// both turns (and what a verbose table adds, for those who read it).  The
// persons held out from tuning are apart, in held_out.hpp.

#include <cstdint>

#include "rules.hpp"

namespace fishbowl::bench {

// Asks for ranks uniformly at random.
Person random_person();
// Asks for the rank held most; with an empty hand, at random.
Person most_person(Ties ties = Ties::LOWEST);
// Asks for the rank held fewest of, which is one held none of while the
// hand lacks a rank.
Person fewest_person(Ties ties = Ties::LOWEST);
// Asks back the rank the computer just took, else at random.
Person ask_back_person();
// Remembers the ranks the computer has shown, by asking for them or being
// handed them, and forgets those it has had to give up or said it lacks;
// asks for a remembered one first (the one held most), else the rank held
// most.
Person remembering_person();

// Asks back the rank the computer just took, else the rank held most (at
// random with an empty hand).
Person ask_back_most_person(Ties ties = Ties::LOWEST);
// Asks back the rank the computer just took, else the rank held fewest of.
Person ask_back_fewest_person(Ties ties = Ties::LOWEST);

// How often the human-like person's attention lapses, in percent.
struct Lapses {
  // At each answer, the chance that each rank it remembers is forgotten: a
  // rank stays in mind for ten answers on average, or until three newer
  // asks push it out.
  int forget_percent = 10;
  // At each answer, the chance that it asks for another rank it holds than
  // the one its rule chose.
  int slip_percent = 5;
};

// Remembers the last three ranks the computer asked for, taken or not, and
// asks for one of them it now holds (the latest first), else for the rank
// held most (at random with an empty hand); forgets and slips as `lapses`
// says.
Person human_like_person(Ties ties = Ties::LOWEST, Lapses lapses = {});

// What an expert fishes with: 0, a rank nobody holds, which shows the
// computer nothing; or a rank it holds, which shows the computer a card
// but may take the computer's cards of that rank: the one it holds most
// of, one at random, or the one it holds fewest of among those it holds
// (the lowest number among equals).  With an empty hand, 0.
enum class Bait { NONE, MOST_HELD, ANY_HELD, FEWEST_HELD };

// Keeps books on the cards (see books.hpp) that trust the rule that a
// player asks only for a rank it holds, wherever the dialogue leaves room
// for it.  Asks for a rank whose set it completes for certain; else,
// unless `patience` cycles have passed without a draw, takes back the rank
// its books say the computer holds most of; else fishes with `bait`.  With
// 0, the bait unless told otherwise, its asks never show what it holds.
Person expert_person(int patience = 40, Bait bait = Bait::NONE);
// The expert above, with a patience drawn anew for each game (see
// Patience).  Requires: 0 <= patience.fewest <= patience.most.
Person expert_person(Patience patience, Bait bait = Bait::NONE);

// Plays the computer's own kind of game: keeps the expert's books, and at
// each answer imagines `samples` ways the unseen cards may lie that the
// books allow (see monte_carlo.hpp), plays every ask, 0 among them, and
// the computer's likely reply on each, and asks for the one worth most on
// average.  Once `patience` cycles have passed without a draw it ends a
// run of take-backs as the expert does: it asks for a set it completes
// for certain, else fishes with 0.
// Requires: patience >= 0 and samples > 0.
Person monte_carlo_person(int patience = kNeverBreaks, int samples = 16);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_PERSONS_HPP_
