#ifndef FISHBOWL_COMPUTER_POSITION_HPP_
#define FISHBOWL_COMPUTER_POSITION_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards.hpp"
#include "computer/person_model.hpp"
#include "table.hpp"

namespace fishbowl {

// All that the smart computer chooses by at one of its turns: its own
// cards by rank, the ranks out of play as far as it knows, those it may
// ask for without looking foolish, the deck's size and its model of the
// person.  A plain value.
struct Position {
  std::array<std::uint8_t, kRanks> held{};
  // Ranks out of play as far as the computer can tell: a set of them is
  // laid down, or all four are certainly the person's (see
  // RankFacts::complete()).
  std::array<bool, kRanks> out_of_play{};
  // Ranks in play, and the computer's own sets where the person cannot
  // tell them: asking for one of those is fishing that shows nothing.
  std::array<bool, kRanks> askable{};
  std::size_t deck_size = 0;
  bool sets_shown = false;  // the table shows every set laid down
  PersonModel person;
};

// Returns the position of a computer that sees `view` and has heard of the
// person what `person` holds.
inline Position position_of(const ComputerView& view,
                            const PersonModel& person) {
  Position position;
  position.person = person;
  for (const Card card : view.hand) ++position.held[rank_index(card.card_rank)];
  for (const Rank rank : view.person_laid_down) {
    position.person.saw_laid_down(rank);
  }
  std::array<bool, kRanks> own_set{};
  for (const Rank rank : view.laid_down) own_set[rank_index(rank)] = true;
  for (std::size_t r = 0; r < kRanks; ++r) {
    const RankFacts& facts = position.person.ranks[r];
    // Four the person certainly has are laid down, or will be at the end
    // of one of their turns.
    position.out_of_play[r] = own_set[r] || facts.complete();
    // The person sees the computer's sets at a verbose table, and can tell
    // one that they saw all four cards of go to the computer.
    position.askable[r] = !position.out_of_play[r] ||
                          (own_set[r] && !view.sets_shown && facts.shown < 4);
  }
  position.deck_size = view.deck_size;
  position.sets_shown = view.sets_shown;
  return position;
}

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_POSITION_HPP_
