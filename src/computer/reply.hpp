#ifndef FISHBOWL_COMPUTER_REPLY_HPP_
#define FISHBOWL_COMPUTER_REPLY_HPP_

#include <cstddef>
#include <cstdint>

#include "computer/deal.hpp"
#include "computer/dice.hpp"
#include "computer/person_model.hpp"

namespace fishbowl {

// How the person is imagined to play, as the model says this person has
// played so far: each habit as odds for Dice::chance.  A plain value.
struct Odds {
  std::uint32_t takes_back;
  std::uint32_t asks_shown;

  explicit Odds(const Habits& habits)
      : takes_back(odds_of(habits.takes_back.rate())),
        asks_shown(odds_of(habits.asks_shown.rate())) {}
};

// Returns the rank index the person is imagined to ask for next on
// `deal`, or kNoRank: a rank whose set they know they can complete, as
// anyone would; else, as often as `odds` say and in this order, the order
// in which the model learns them, what the computer just took, or of the
// ranks they have seen the computer hold the one they hold most of; else
// the rank they hold most of, or no rank with an empty hand.  `dice`
// breaks ties.
std::size_t person_reply(const Deal& deal, const Odds& odds, Dice& dice);

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_REPLY_HPP_
