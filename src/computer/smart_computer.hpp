#ifndef FISHBOWL_SMART_COMPUTER_HPP_
#define FISHBOWL_SMART_COMPUTER_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "person_model.hpp"
#include "position.hpp"
#include "random.hpp"
#include "strategy.hpp"

namespace fishbowl {

// Returns the number from 1 to 13 of the rank the smart computer asks for
// in `position`, with `random` for its chances.
//
// To end a run of asks in which nobody has drawn, once it has waited as
// long as this person ever waits, it goes fishing on purpose with a rank
// the person is sure or likely to lack.  While the person may still end
// such a run, it takes back what they have just taken.  Else it weighs
// every ask on many deals of the unseen cards that agree with the model:
// the cards it may take and how near a set they bring it, what the ask
// shows the person, what the person will likely ask next, as this person
// has played so far, and the card drawn.  It never asks again for a rank
// the person has said they lack, until they draw.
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

#endif  // FISHBOWL_SMART_COMPUTER_HPP_
