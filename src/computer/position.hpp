#ifndef FISHBOWL_POSITION_HPP_
#define FISHBOWL_POSITION_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards.hpp"
#include "person_model.hpp"
#include "strategy.hpp"

namespace fishbowl {

// All that the smart computer chooses by at one of its turns: its own
// cards by rank, the ranks nobody holds any more because a set of them
// was laid down (its own, and the person's where the table shows them),
// the deck's size and its model of the person.  A plain value.
struct Position {
  std::array<std::uint8_t, kRanks> held{};
  std::array<bool, kRanks> laid_down{};
  std::size_t deck_size = 0;
  PersonModel person;
};

// Returns the position of a computer that sees `view` and has heard of the
// person what `person` holds.
inline Position position_of(const ComputerView& view,
                            const PersonModel& person) {
  Position position;
  for (const Card card : view.hand) ++position.held[rank_index(card.card_rank)];
  // Laid down by either side, a rank is with nobody.
  for (const Rank rank : view.laid_down) {
    position.laid_down[rank_index(rank)] = true;
  }
  for (const Rank rank : view.person_laid_down) {
    position.laid_down[rank_index(rank)] = true;
  }
  position.deck_size = view.deck_size;
  position.person = person;
  return position;
}

}  // namespace fishbowl

#endif  // FISHBOWL_POSITION_HPP_
