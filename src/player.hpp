#ifndef FISHBOWL_PLAYER_HPP_
#define FISHBOWL_PLAYER_HPP_

#include <vector>

#include "cards.hpp"

namespace fishbowl {

// One side of the game, the person or the computer, reduced to its hand.
// New cards go to the end of the hand, and every operation keeps the order
// of the cards it leaves in place.  Copyable; a game keeps two.
class Player {
 public:
  // Creates a player with an empty hand.
  Player() = default;

  // Moves every card of `card_vec`, in order, to the end of the hand.
  void add_cards(std::vector<Card> card_vec);

  // Removes every card of rank `in_card_rank` from the hand and returns
  // them in the order they stood there; empty when there are none, as
  // always for Rank::None.
  [[nodiscard]] std::vector<Card> has_rank(Rank in_card_rank);

  // Lays down one complete set: returns true after removing the four cards
  // of one rank, or false, leaving the hand as it was, when it holds none.
  // Aces are looked at first, then two to king; a second set waits for the
  // next call.
  [[nodiscard]] bool check_set();

  const std::vector<Card>& hand() const { return player_hand_; }
  // Returns the ranks of the sets laid down, the first first.
  const std::vector<Rank>& laid_down() const { return laid_down_; }

 private:
  std::vector<Card> player_hand_;
  std::vector<Rank> laid_down_;
};

}  // namespace fishbowl

#endif  // FISHBOWL_PLAYER_HPP_
