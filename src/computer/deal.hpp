#ifndef FISHBOWL_COMPUTER_DEAL_HPP_
#define FISHBOWL_COMPUTER_DEAL_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards.hpp"
#include "table.hpp"

namespace fishbowl {

// Counts of cards, or of what one side knows of the other's, by rank
// index.
using Counts = std::array<std::int8_t, kRanks>;

// One way the hidden cards could lie, played forward ask by ask: both
// hands by rank, the deck in the order it will be drawn, and what the
// person knows of the computer's hand.  Sets laid down leave it.  A plain
// value.
struct Deal {
  Counts mine{};         // the computer's cards
  Counts theirs{};       // the person's cards
  Counts their_books{};  // what the person knows the computer holds
  std::array<std::int8_t, 52> deck{};
  int deck_size = 0;                 // the top card is deck[deck_size - 1]
  std::size_t just_taken = kNoRank;  // what the computer took last ask
};

// Plays one ask on `deal` by `side` for the rank at index `rank`, or, by
// the person, for no rank (kNoRank): every card of the rank moves to the
// asker, or else the asker draws the top card if there is one; the person
// takes note of what the computer showed; the asker lays down at most one
// set, the first in rank order, as the game does.
// Requires: rank < kRanks, or rank == kNoRank and the person asks.
void play_ask(Deal& deal, Side side, std::size_t rank);

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_DEAL_HPP_
