#ifndef FISHBOWL_DEAL_HPP_
#define FISHBOWL_DEAL_HPP_

#include <array>
#include <cstdint>

#include "dice.hpp"
#include "person_model.hpp"
#include "position.hpp"
#include "strategy.hpp"

namespace fishbowl {

// Counts of cards, or of what one side knows of the other's, by rank
// index.
using Counts = std::array<std::int8_t, kRanks>;

// The person's ask that names no rank, going fishing on purpose.
constexpr int kNoRank = -1;

// How the person is imagined to play, as the model says this person has
// played so far: each habit as odds for Dice::chance.  A plain value.
struct Odds {
  std::uint32_t takes_back;
  std::uint32_t asks_again;
  std::uint32_t asks_shown;
  std::uint32_t fishes_on_purpose;
  std::uint32_t asks_for_held;

  explicit Odds(const Habits& habits)
      : takes_back(odds_of(habits.takes_back.rate())),
        asks_again(odds_of(habits.asks_again.rate())),
        asks_shown(odds_of(habits.asks_shown.rate())),
        fishes_on_purpose(odds_of(habits.fishes_on_purpose.rate())),
        asks_for_held(odds_of(habits.asks_for_held.rate())) {}
};

// One way the hidden cards could lie, played forward ask by ask: both
// hands by rank, the deck in the order it will be drawn, what each side
// knows of the other's hand, and the sets laid down from here on.  A plain
// value.
struct Deal {
  Counts mine{};         // the computer's cards
  Counts theirs{};       // the person's cards
  Counts my_books{};     // what the computer knows the person holds
  Counts their_books{};  // what the person knows the computer holds
  std::array<std::int8_t, 52> deck{};
  int deck_size = 0;      // the top card is deck[deck_size - 1]
  int score = 0;          // the computer's sets less the person's
  int just_taken = -1;    // what the computer took in the last ask
  int their_failed = -1;  // what the person last asked for in vain
};

// Returns a deal of the unseen cards of `position` that agrees with its
// model of the person: the person gets what they certainly hold, nothing
// of what they certainly lack, as often as they ask for what they hold a
// card of each rank they asked for, and enough more at random to make up
// their hand; the rest goes to the deck, shuffled.  The person's hand is
// what is unseen less the deck, less four for each set they laid down
// unseen: four of a rank dealt to them are such a set, and leave the deal.
Deal deal_unseen(const Position& position, const Odds& odds, Dice& dice);

// Plays one ask on `deal` by `side`: for the rank at index `rank`, or,
// by the person, for no rank (kNoRank).  Every card of the rank moves to
// the asker, or else the asker draws the top card if there is one; both
// sides take note; the asker lays down at most one set.
// Requires: rank < kRanks, and rank >= 0 unless the person asks.
void play_ask(Deal& deal, Side side, int rank);

// Returns the rank index the person is imagined to ask for next, or
// kNoRank: a rank whose set they know they can complete; else, each as
// often as `odds` say, what the computer just took, what they asked for in
// vain last time, a rank they have seen the computer hold (the one they
// hold most of), or no rank, having seen nothing; else the rank they hold
// most of, or no rank with an empty hand.
int person_reply(const Deal& deal, const Odds& odds, Dice& dice);

// Returns what `deal` is worth to the computer, in sets: those laid down,
// and what each side's cards of each rank promise, hidden from the other
// side or shown to it.
double worth(const Deal& deal);

}  // namespace fishbowl

#endif  // FISHBOWL_DEAL_HPP_
