#ifndef FISHBOWL_BENCH_BOOKS_HPP_
#define FISHBOWL_BENCH_BOOKS_HPP_

#include <array>
#include <cstdint>

#include "dialogue.hpp"

namespace fishbowl::bench {

// A person's books on the cards, kept from the dialogue alone: its own
// hand, the sets it has laid down, the deck's size, the cycles since
// anybody drew, and for each rank every count of it that the computer may
// hold.  A count is ruled out only when the dialogue proves it impossible,
// so that the computer's true count is always among those kept; or, for
// books that trust the rule of the game, also when the computer's ask of
// the rank would have broken it.
//
// What the dialogue leaves open is kept open: the person sees the cards
// it is handed only in its next hand line, after the computer may have
// taken them back; the computer's draws are unseen; and at a plain table
// its sets are laid down in silence, so that cards it took may have left
// the game with them.  A verbose table closes some of that: the books take
// in the card the person draws and the sets the computer lays down.
//
// Copyable: a copy keeps the same books apart from then on.
class Books {
 public:
  // The cards of the computer's side of one rank: a count from 0 to 3 in
  // its hand, or all four, in its hand or laid down.
  static constexpr int kAllFour = 4;

  // What the books take for proof.
  enum class Trust {
    DIALOGUE,  // only what the dialogue shows
    // also the rule of the game that a player asks only for a rank it
    // holds, while the dialogue leaves that possible: the game does not
    // enforce it on the computer
    ASKS_SHOW_A_CARD,
  };

  // Creates the books of a person who has seen nothing: the deal to come.
  explicit Books(Trust trust);

  // Enters what `seen` shows: on the first call, the dealt hand; after
  // that, how the person's last ask (as given to asked()) and the
  // computer's turn went, and the hand they left.
  // Requires: `seen` is what the game said since the person's last
  // answer, and asked() was called after every read() but the last.
  void read(const Seen& seen);

  // Enters the person's answer: a rank number from 1 to 13, or any other
  // number for the rank nobody holds.
  void asked(std::int32_t number);

  // Returns the person's cards of rank `number` at the last read().
  // Requires: 1 <= number <= 13 (so for each query below).
  int held(std::int32_t number) const;

  // Returns whether the computer may hold `count` cards of rank `number`
  // (kAllFour: all four, in its hand or laid down).
  // Requires: 0 <= count <= kAllFour.
  bool may_hold(std::int32_t number, int count) const;

  // Returns the fewest cards of rank `number` in the computer's hand, if
  // it has not laid down all four: 0 when it may hold none.  Books that
  // trust the rule return the larger of what the rule and the dialogue
  // alone say, since the rule may prove all four laid down where the
  // computer broke it.
  int fewest_held(std::int32_t number) const;

  // Returns whether the computer surely holds none of rank `number`.
  bool lacks(std::int32_t number) const;

  // Returns whether the person has laid down the set of rank `number`.
  bool laid_down(std::int32_t number) const;

  // Returns the cards left in the deck.
  int deck() const { return deck_; }

  // Returns the cycles since the last in which a card was drawn.
  int quiet_cycles() const { return quiet_cycles_; }

  // Returns how often the dialogue contradicted what the books had proven,
  // so that they started again from what is in sight: never, in a game
  // that keeps its rules and is read aright.
  int restarts() const { return restarts_; }

 private:
  using Counts = std::array<int, 14>;  // by rank number

  // Where the cards are, as far as the books tell.
  struct Cards {
    Counts hand{};                // the person's
    std::array<bool, 14> laid{};  // the person's sets
    // The counts the computer may hold, a bit for each of 0 to kAllFour.
    std::array<unsigned, 14> may{};
  };

  // How one cycle went, as its messages say.
  struct Cycle;

  // Returns cards in which the person holds `hand`, after laying down the
  // sets `laid`, and the computer may hold every count they leave room
  // for.
  static Cards knowing_nothing_but(const Counts& hand,
                                   const std::array<bool, 14>& laid);

  // Enters `cycle` into `cards`, trusting the rule of the game or not as
  // `trust` says.  Every way that the unseen part of the person's turn
  // could have gone, and that leaves `shown` in its hand, adds the counts
  // it leaves the computer.  Returns false, leaving `cards` as they were,
  // when there is no such way.
  static bool replay(Cards& cards, const Cycle& cycle, Trust trust,
                     const Counts& shown);

  // Plays `cycle` on `cards` for one way the person's turn could have
  // gone: `way` is the count it took, or the rank number of the card it
  // drew.  Returns whether the cycle could have gone so.
  static bool replay_one(Cards& cards, const Cycle& cycle, Trust trust,
                         int way);

  // Enters the computer's sets as a verbose table shows them: all four of
  // each rank in `laid` are on its side, and unless it laid one down in
  // the turn just read (`laid_now`), it holds no other set of four in
  // hand, since it lays one down after each of its asks.  Returns false
  // when that leaves a rank no count.
  static bool enter_laid_down(Cards& cards, const std::array<bool, 14>& laid,
                              bool laid_now);

  // Rules out the counts that the cards on the computer's side, as many
  // as the deck and the person's cards leave, cannot add up to.  Returns
  // false when that leaves a rank no count.
  static bool count_the_computers_side(Cards& cards, int deck);

  Trust trust_;
  bool dealt_ = false;
  Cards proven_;    // by the dialogue alone
  Cards believed_;  // as trust_ says; proven_ again if that breaks down
  std::array<bool, 14> computer_laid_{};  // as a verbose table shows
  std::int32_t last_ask_ = 0;             // 0 for the rank nobody holds
  int deck_ = 38;                         // after the deal
  int quiet_cycles_ = 0;
  int restarts_ = 0;
};

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_BOOKS_HPP_
