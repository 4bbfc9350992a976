#ifndef FISHBOWL_PERSON_MODEL_HPP_
#define FISHBOWL_PERSON_MODEL_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards.hpp"
#include "strategy.hpp"

namespace fishbowl {

// Returns the index of the rank `ask` asked for in vain if it was the
// person's ask for a rank and nothing was handed over, else kRanks.
std::size_t fished_for(const Ask& ask);

// How often a person has done one thing when they could, read as a rate
// that starts from an even guess and learns from every chance.  A plain
// value.
struct Habit {
  std::uint32_t chances = 0;
  std::uint32_t times = 0;

  void saw(bool did) {
    ++chances;
    times += did ? 1U : 0U;
  }

  // Returns the rate, as if two chances, one taken, had come first.
  double rate() const { return (times + 1.0) / (chances + 2.0); }
};

// What the asks of a game have shown of one rank.  A plain value.
struct RankFacts {
  std::uint8_t person_holds = 0;  // cards the person certainly holds
  bool person_lacks = false;      // they certainly hold none, until they
                                  // next draw
  bool refused = false;           // they had none when the computer last
                                  // asked, and have not drawn since
  bool person_asked = false;      // they asked for it since it was last
                                  // seen that they held none
  bool laid_down = false;         // they laid it down, as far as the asks
                                  // show
  std::uint8_t shown = 0;         // cards of it the person has seen the
                                  // computer hold (an ask shows one)
};

// How this person has played so far, each habit counted only where the
// ones before it in this list did not already decide the ask, in the order
// in which a person's reply is imagined (see SmartComputer).
struct Habits {
  Habit takes_back;         // asks back at once what the computer took
  Habit asks_again;         // asks again for what they just asked in vain
  Habit asks_shown;         // asks for a rank they have seen the computer
                            // hold
  Habit fishes_on_purpose;  // asks for no rank, having seen nothing
  Habit asks_for_held;      // a rank they asked for was in their hand,
                            // when the computer asked for it next
};

// The runs of asks in which nobody went fishing.
struct Runs {
  std::uint32_t quiet = 0;  // asks since someone last went fishing
  // The longest run the person ended by going fishing when they could have
  // taken back what the computer had just taken from them; 0 if never.
  std::uint32_t longest_declined = 0;
  // The longest run the computer ended by going fishing.
  std::uint32_t longest_ended = 0;
};

// What the computer knows of the person from the asks alone, kept up to
// date ask by ask: per rank, what the person certainly holds or lacks and
// what they have seen of the computer's hand; how they play; and the runs
// without a draw.  It never sees the person's hand or the deck, and its
// size is fixed however long the game.  A plain value: tests set its
// fields to stand for any moment of a game.
struct PersonModel {
  std::array<RankFacts, kRanks> ranks{};
  Habits habits;
  Runs runs;
  Ask last{Side::PERSON, Rank::None, 0};         // the last ask heard
  Ask before_last{Side::PERSON, Rank::None, 0};  // the one before it
  std::uint32_t computer_asks = 0;               // counted modulo 2^32
  // The value of computer_asks when the computer last asked for each rank.
  std::array<std::uint32_t, kRanks> asked_at{};

  // Takes in an ask as the table heard it.
  void hear(const Ask& ask);

  // Returns the index of the rank the computer took from the person in the
  // last ask, or kRanks when the last ask took nothing from them.
  std::size_t just_taken() const;

  // Returns whether the person's last ask took cards from the computer.
  bool person_just_took() const;

  // Returns how many asks the computer has made since it last asked for
  // the rank at `index`, or since the game began.
  std::uint32_t not_asked_for(std::size_t index) const {
    return computer_asks - asked_at[index];
  }

 private:
  void hear_person(const Ask& ask);
  void hear_computer(const Ask& ask);
  void count_habits(const Ask& ask);
};

}  // namespace fishbowl

#endif  // FISHBOWL_PERSON_MODEL_HPP_
