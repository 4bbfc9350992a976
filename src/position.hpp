#ifndef FISHBOWL_POSITION_HPP_
#define FISHBOWL_POSITION_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "person_model.hpp"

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

}  // namespace fishbowl

#endif  // FISHBOWL_POSITION_HPP_
