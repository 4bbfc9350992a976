#include "computer/reply.hpp"

namespace fishbowl {

namespace {

// Returns an index at which `eligible` holds and `counts` is greatest,
// the first from a place chosen at random, or kNoRank when `eligible`
// holds nowhere.
template <typename Eligible>
std::size_t most(const Counts& counts, Eligible eligible, Dice& dice) {
  std::size_t best = kNoRank;
  std::int8_t best_count = -1;
  const std::size_t start = dice.below(kRanks);
  for (std::size_t i = 0; i < kRanks; ++i) {
    const std::size_t r = (start + i) % kRanks;
    if (eligible(r) && counts[r] > best_count) {
      best = r;
      best_count = counts[r];
    }
  }
  return best;
}

}  // namespace

std::size_t person_reply(const Deal& d, const Odds& odds, Dice& dice) {
  for (std::size_t r = 0; r < kRanks; ++r) {
    if (d.theirs[r] > 0 && d.their_books[r] > 0 &&
        d.theirs[r] + d.their_books[r] == 4) {
      return r;
    }
  }
  if (d.just_taken != kNoRank && dice.chance(odds.takes_back)) {
    return d.just_taken;
  }
  const std::size_t shown = most(
      d.theirs, [&d](std::size_t r) { return d.their_books[r] > 0; }, dice);
  if (shown != kNoRank && dice.chance(odds.asks_shown)) return shown;
  return most(
      d.theirs, [&d](std::size_t r) { return d.theirs[r] > 0; }, dice);
}

}  // namespace fishbowl
