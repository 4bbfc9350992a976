/*
 * Cards join at the end of one vector and leave it by rank, either handed back to the caller or
 * dropped as a set whose rank alone is recorded.
 */
#include "player.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace fishbowl {

void Player::add_cards(std::vector<Card> card_vec) {
  player_hand_.insert(player_hand_.end(), card_vec.begin(), card_vec.end());
}

std::vector<Card> Player::has_rank(Rank in_card_rank) {
  // Stable, unlike std::partition, so the cards kept and those returned stay in order.
  const auto taken = std::stable_partition(
      player_hand_.begin(), player_hand_.end(),
      [in_card_rank](Card card) { return card.card_rank != in_card_rank; });
  // Copied out before the erase below destroys them.
  std::vector<Card> temp_vec(taken, player_hand_.end());
  player_hand_.erase(taken, player_hand_.end());
  return temp_vec;
}

bool Player::check_set() {
  for (std::int32_t rank_check = 1; rank_check <= 13; ++rank_check) {
    const Rank rank = number_to_rank(rank_check);
    const auto of_rank = [rank](Card card) { return card.card_rank == rank; };
    if (std::count_if(player_hand_.begin(), player_hand_.end(), of_rank) >= 4) {
      std::erase_if(player_hand_, of_rank);
      laid_down_.push_back(rank);
      return true;
    }
  }
  return false;
}

}  // namespace fishbowl
