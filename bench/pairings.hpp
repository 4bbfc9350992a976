#ifndef FISHBOWL_BENCH_PAIRINGS_HPP_
#define FISHBOWL_BENCH_PAIRINGS_HPP_

// Plays the games of `opponents`: many seeded games of each pairing of a
// person and a computer, through the same Game as the real program, on
// every core, and counts how they went.

#include <cstddef>
#include <vector>

#include "family.hpp"
#include "options.hpp"

namespace fishbowl::bench {

// A game is stopped after this many cycles, and counted apart.
inline constexpr int kMostCycles = 1000;

// The length in rounds counted for a stopped game: longer than any game
// that ended.
inline constexpr int kEndless = kMostCycles + 1;

// How the games of one pairing went, counted from the computer's side.
struct Outcome {
  long wins = 0, ties = 0, losses = 0;
  long endless = 0;    // stopped after kMostCycles
  long could_end = 0;  // of those, the games in which, at one of the
                       // computer's turns since the last draw or the
                       // computer's last set laid down, the person
                       // lacked a rank that nobody had laid down, so that
                       // an ask for it would draw (the ask refused last
                       // not counted before the person draws, since the
                       // computer may not repeat it)
  long asks = 0;
  // Asks again for the rank the computer had just asked for in vain,
  // before the person drew a card or took some of that rank, and after.
  long repeated_before_draw = 0;
  long repeated_after_draw = 0;
  // Asks for a rank out of play that both sides can see (see Sight).
  long out_of_play = 0;
  // Asks for a rank the person laid down at a plain table, which the
  // computer is not shown.
  long unseen_out_of_play = 0;
  std::vector<int> rounds;  // each game's cycles; kEndless if stopped

  // Adds the counts of `other`.
  void add(const Outcome& other);
};

// One pairing: indexes into the family and the computers.
struct Pairing {
  std::size_t person;
  std::size_t computer;
};

// Plays `options.games` games of each pairing, seeded from
// `options.first` on, at the table `options.verbose` asks for, and
// returns the outcome of each, in the order given.  Each game's seed fixes
// it, so the outcomes are the same on any number of cores.
std::vector<Outcome> play(const std::vector<Entrant>& family,
                          const std::vector<Opponent>& computers,
                          const std::vector<Pairing>& pairings,
                          const Options& options);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_PAIRINGS_HPP_
