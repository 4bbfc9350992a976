#ifndef FISHBOWL_COMPUTER_SMART_COMPUTER_HPP_
#define FISHBOWL_COMPUTER_SMART_COMPUTER_HPP_

#include <cstdint>

#include "computer/person_model.hpp"
#include "computer/position.hpp"
#include "random.hpp"
#include "table.hpp"

namespace fishbowl {

// Returns the number from 1 to 13 of the rank the smart computer asks for
// in `position`, with `random` for its chances.
//
// It weighs every rank it may ask for on many deals of the unseen cards
// that agree with its model of the person (unseen.hpp), as worth.hpp
// says, and asks for the best; a rank the person would take straight back
// is weighed as waiting, and so is worth asking for only against a person
// who lets go.  It asks only for ranks in play, or for its own sets where
// the person cannot tell them, and never again for a rank the person has
// just said they lack, before they draw, unless no other rank is left to
// ask for; where not even that one is, for any rank.
// Requires: some way of the unseen cards agrees with `position` (see
// unseen.hpp).
std::int32_t choose_ask(const Position& position, Random& random);

// The smart computer: hears every ask into its model of the person and
// chooses with choose_ask().  Its memory is the model, of a fixed size.
// Copyable: a copy goes on from the same memory.
class SmartComputer {
 public:
  void hear(const Ask& ask) { person_.hear(ask); }
  std::int32_t choose(const ComputerView& view, Random& random) const;

 private:
  PersonModel person_;
};

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_SMART_COMPUTER_HPP_
