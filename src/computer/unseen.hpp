#ifndef FISHBOWL_COMPUTER_UNSEEN_HPP_
#define FISHBOWL_COMPUTER_UNSEEN_HPP_

#include <array>
#include <cstddef>

#include "computer/deal.hpp"
#include "computer/dice.hpp"
#include "computer/position.hpp"

namespace fishbowl {

// The ways the cards the computer cannot see may lie at a position: each
// rank's unseen cards split between the person (in hand, or all four in a
// set laid down unseen) and the deck, in every way the model allows, each
// as likely as a fair deal makes it, and, for a rank the person asked for,
// as likely as this person's asks are for what they hold.  The deck holds
// as many cards as it really does.  Copyable.
class Unseen {
 public:
  // Requires: some way of the unseen cards agrees with `position`, as it
  // does in a game dealt from all 52 cards that kept its rules.
  explicit Unseen(const Position& position);

  // Returns one of the ways, drawn with its chance, the deck's top card
  // drawn at random; a set of the person's is out of the deal.
  Deal deal(Dice& dice) const;

 private:
  Deal known_;  // the computer's hand, and what the person knows of it
  std::array<int, kRanks> unseen_{};
  std::array<int, kRanks> at_least_{};  // the person's, for certain
  // weight_[r][c]: how likely the person has c cards of rank r.
  std::array<std::array<double, 5>, kRanks> weight_{};
  // ways_[r][t]: the weighed ways ranks r and after give the person t.
  std::array<std::array<double, 53>, kRanks + 1> ways_{};
  int person_cards_ = 0;  // in hand and in sets laid down unseen
  bool fits_ = false;     // some way gives the person that many
};

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_UNSEEN_HPP_
