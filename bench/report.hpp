#ifndef FISHBOWL_BENCH_REPORT_HPP_
#define FISHBOWL_BENCH_REPORT_HPP_

// What `opponents` writes of the games it played.

#include <cstdio>
#include <vector>

#include "family.hpp"
#include "pairings.hpp"

namespace fishbowl::bench {

// The games of every pairing, with the names of those who played them.
struct Played {
  const std::vector<Entrant>& family;
  const std::vector<Opponent>& computers;
  const std::vector<Pairing>& pairings;
  const std::vector<Outcome>& outcomes;  // one a pairing, in its order
};

// Writes a Markdown table of `played` to `out`, a row a pairing: whether
// the person is one to tune against or held out; the computer's wins,
// ties and losses, and the share of the finished games it won with its
// 95% interval; the games stopped after kMostCycles, and those of them it
// could have ended; its failed asks repeated before the person drew, and
// after; the median game in rounds with its 95% interval, the random
// computer's median against the same person where it was played, and the
// ratio of the two; and its asks for a rank out of play that both sides
// can see, and apart, for a rank the person laid down unseen.
void write_table(std::FILE* out, const Played& played);

// Writes one short line a pairing to `out`, for tuning runs: the wins of
// the finished games, the median game and its ratio to the random
// computer's, each with its interval, and the counts of asks out of play
// and repeated before a draw.
void write_brief(std::FILE* out, const Played& played);

// Returns whether the smart computer, in every pairing it played, never
// asked again in vain before the person drew, never asked for a rank out
// of play that both sides could see, and never let a game go on that it
// could have ended; writes each pairing that fails to `errors`.
bool passes_check(std::FILE* errors, const Played& played);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_REPORT_HPP_
