#ifndef FISHBOWL_STRATEGY_HPP_
#define FISHBOWL_STRATEGY_HPP_

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "cards.hpp"
#include "random.hpp"

namespace fishbowl {

enum class Side : std::uint8_t { PERSON, COMPUTER };

// One ask as the whole table heard it: who asked for which rank, and how
// many cards were handed over; none means that the asker went fishing.
// Each side also sees the count in its own hand.  A plain value.
struct Ask {
  Side asker;
  Rank rank;
  std::uint8_t handed_over;
};

// All that the computer may go by when it chooses: its own hand, the
// ranks of the sets it has laid down, and every ask of the game so far,
// the oldest first.  Never the person's hand or the deck.  Refers to the
// game's own records, so it is valid only while the choice is made.
struct ComputerView {
  const std::vector<Card>& hand;
  const std::vector<Rank>& laid_down;
  const std::vector<Ask>& asks;
};

// How the computer chooses the rank it asks for: returns a number from 1
// to 13, as the person's answers name ranks.  `random` is the game's
// generator, for choices between equals.  Copied freely.
using Strategy = std::function<std::int32_t(const ComputerView&, Random&)>;

// How much a computer wants to ask for each number from 1 to 13, the
// number's at [number - 1].
using Wants = std::array<int, 13>;

// Returns the number from 1 to 13 wanted most; `random` breaks ties.
std::int32_t most_wanted(const Wants& wants, Random& random);

// Returns the computer that asks for a rank drawn uniformly from 1 to 13,
// whatever it holds and whatever it has heard.
Strategy random_strategy();

// Returns the computer that remembers what the table has shown: it asks
// for what the person is known to hold, ranks it holds most of first,
// never for what the person is known to lack; and when nothing has been
// drawn for a while, it goes fishing on purpose with a rank the person
// cannot hand over, or else asks for one they may lack, so that it is
// never why a game does not end.
Strategy smart_strategy();

}  // namespace fishbowl

#endif  // FISHBOWL_STRATEGY_HPP_
