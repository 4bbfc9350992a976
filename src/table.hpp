#ifndef FISHBOWL_TABLE_HPP_
#define FISHBOWL_TABLE_HPP_

// The words of the table that the game and its computers share: the two
// sides, an ask as everyone heard it, and what the computer may look at.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "cards.hpp"

namespace fishbowl {

enum class Side : std::uint8_t { PERSON, COMPUTER };

// One ask as the whole table heard it: who asked for which rank, and how
// many cards were handed over; none means that the asker went fishing, or
// found the deck empty, which only the computer's last ask can.
// The person may ask for no rank (Rank::None), the computer never.  A
// plain value.
struct Ask {
  Side asker;
  Rank rank;
  std::uint8_t handed_over;
};

// What the computer may look at when it chooses, beside what it has
// heard: its own hand, the ranks of the sets it has laid down, how many
// cards the deck holds, which anyone at the table can count, and, where
// the table shows the sets laid down, the ranks of the person's.  Never
// the person's hand or the order of the deck.  Refers to the game's own
// records, so it is valid only while the choice is made.
struct ComputerView {
  const std::vector<Card>& hand;
  const std::vector<Rank>& laid_down;
  std::size_t deck_size;
  std::span<const Rank> person_laid_down{};  // empty unless shown
  // Whether the table shows every set laid down, so that the person sees
  // the computer's as the computer sees theirs.
  bool sets_shown = false;
};

}  // namespace fishbowl

#endif  // FISHBOWL_TABLE_HPP_
