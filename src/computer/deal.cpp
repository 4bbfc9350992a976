#include "computer/deal.hpp"

#include <algorithm>
#include <cassert>

namespace fishbowl {

namespace {

// Lays down the first complete set of `hand`; returns whether there was
// one.
bool lay_down(Counts& hand) {
  for (std::int8_t& count : hand) {
    if (count == 4) {
      count = 0;
      return true;
    }
  }
  return false;
}

}  // namespace

void play_ask(Deal& deal, Side side, std::size_t rank) {
  assert((rank < kRanks || (rank == kNoRank && side == Side::PERSON)) &&
         "an ask for no rank of the deck");
  const bool computer = side == Side::COMPUTER;
  Counts& asker = computer ? deal.mine : deal.theirs;
  Counts& asked = computer ? deal.theirs : deal.mine;
  std::int8_t handed = 0;
  if (rank != kNoRank) {
    handed = asked[rank];
    asker[rank] = static_cast<std::int8_t>(asker[rank] + handed);
    asked[rank] = 0;
    if (computer) {
      // The ask shows one card, and what was handed over the person saw
      // go.
      deal.their_books[rank] = static_cast<std::int8_t>(
          std::min(3, std::max<int>(deal.their_books[rank], 1) + handed));
    } else {
      deal.their_books[rank] = 0;
    }
  }
  deal.just_taken = computer && handed > 0 ? rank : kNoRank;
  if (handed == 0 && deal.deck_size > 0) {
    --deal.deck_size;
    ++asker[static_cast<std::size_t>(
        deal.deck[static_cast<std::size_t>(deal.deck_size)])];
  }
  if (lay_down(asker) && computer) {
    // With a set laid down, the person takes stock of the computer's hand
    // afresh: what it holds none of it is no longer thought to hold.
    for (std::size_t r = 0; r < kRanks; ++r) {
      if (deal.mine[r] == 0) deal.their_books[r] = 0;
    }
  }
}

}  // namespace fishbowl
