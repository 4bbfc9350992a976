#ifndef FISHBOWL_GAME_HPP_
#define FISHBOWL_GAME_HPP_

#include <cstdint>
#include <optional>
#include <ostream>

#include "cards.hpp"
#include "computer/strategy.hpp"
#include "input.hpp"
#include "player.hpp"
#include "random.hpp"
#include "stop.hpp"
#include "verbosity.hpp"

namespace fishbowl {

// Where the game reads the person's answers and writes its dialogue.  A
// copy refers to the same input and output.
struct Console {
  Input& in;
  std::ostream& out;
};

// One game of Go Fish between the person at the console and the computer:
// the deck, both hands and both scores.
//
// Invariant: each card the game was dealt from is in exactly one place:
// the deck, one of the hands, or a set of four laid down and counted by
// one of the scores.  A shuffled deck holds all 52 cards; a stacked one
// may hold fewer, and a rank of which it holds fewer than four never makes
// a set.  So the two scores together count the sets that have left the
// game, and never pass 13.
//
// Not copyable: a game is played once, on one console.
class Game {
 public:
  // Creates game number `number` on `console`: dealt from a deck shuffled
  // by Random(number), in which `computer` hears every ask and chooses the
  // computer's, with a generator of its own seeded from that one after the
  // shuffle, and which shows as much of the table as `verbosity` says.  A
  // verbose table names the number before the first hand, so that the
  // game can be played again.  The console must outlive the game.
  Game(Console console, std::uint64_t number, Strategy computer,
       Verbosity verbosity = Verbosity::PLAIN);

  // Creates a game as above, shuffled by `random`, which then seeds the
  // computer's generator, but without a number to name.
  Game(Console console, Random& random, Strategy computer,
       Verbosity verbosity = Verbosity::PLAIN);

  // Creates a game dealt from the top of `deck`, seven cards each, one at a
  // time, the person first, in which the computer's generator is seeded
  // from `random`.  Lets a caller stack the deck.
  // Requires: the deck holds at least 14 cards, each one of the 52 and
  // none twice.
  Game(Console console, Random& random, Strategy computer, Deck deck,
       Verbosity verbosity = Verbosity::PLAIN);

  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Plays cycles of a person's turn and a computer's turn while the deck
  // holds a card, then writes the end-of-game report.  Returns nothing
  // when the game was played to its report, or else the stop that ended
  // it in a person's turn.
  std::optional<Stop> play();

  // The person's turn: shows the hand, reads answers until one asks for a
  // rank, and takes that rank from the computer or else draws a card.  A
  // verbose table shows first the game's number, in the first round of a
  // numbered game, and the round's number, the scores and the counts; then
  // the hand sorted, and after the answer the card drawn and the set laid
  // down, if any.
  // Returns nothing once the rank is asked for.  Returns the stop instead
  // at the end of input, when the line cannot be read, or when the
  // dialogue can no longer be written; the game is then unchanged, and the
  // prompt's line ended unless the output failed.
  // Requires: the deck is not empty.
  std::optional<Stop> human_turn();

  // The computer's turn: asks for the rank its strategy chooses and takes
  // it from the person or else draws a card, if the deck still holds one.
  // The strategy chooses with the computer's own generator, never with the
  // one that shuffled the deck, whose numbers would give the deck away.
  // At a verbose table the computer sees the person's sets as it chooses,
  // and the turn shows the set it lays down, if any, but never its draw.
  // Throws std::logic_error, before it writes anything or moves a card,
  // when the strategy chooses a number outside 1 to 13.
  void computer_turn();

  // Write the two halves of the end-of-game report: both scores, and the
  // winner or a tie.
  void print_scores() const;
  void winner() const;

  const Deck& deck() const { return full_card_deck_; }
  const Player& human() const { return human_player_; }
  const Player& computer() const { return computer_player_; }
  std::uint32_t human_score() const { return human_score_; }
  std::uint32_t computer_score() const { return computer_score_; }
  Verbosity verbosity() const { return verbosity_; }

 private:
  // Creates game number `number`, shuffled by `random`, which is
  // Random(number).
  Game(Console console, Random random, Strategy computer, Verbosity verbosity,
       std::uint64_t number);

  // What one ask came to.  A plain value.
  struct Settled {
    std::size_t handed_over = 0;  // cards of the rank from the other side
    std::optional<Card> drawn{};  // the card fished, if one was
    Rank laid_down = Rank::None;  // the set laid down, if one was
  };

  // Settles an ask for `rank` by `side`: every card of that rank moves to
  // it from the other side, or else it draws a card, if the deck has one.
  // The computer hears of it; then `side` lays down at most one set and
  // scores it.  Writes nothing.  Returns what came of it.
  Settled settle_ask(Side side, Rank rank);

  // Writes what a verbose table shows of an ask by `side` after its
  // answer: the card the person drew, and the set laid down.  Writes
  // nothing at a plain table.
  void show_table(Side side, const Settled& settled) const;

  Deck full_card_deck_;
  Player human_player_;
  Player computer_player_;
  std::uint32_t human_score_ = 0;     // sets the person has laid down
  std::uint32_t computer_score_ = 0;  // sets the computer has laid down
  std::uint64_t rounds_ = 0;  // the person's turns that asked, one a round
  Console console_;
  Random computer_random_;  // the computer's chances, and nothing else's
  Strategy computer_strategy_;
  Verbosity verbosity_;
  std::optional<std::uint64_t> number_{};  // the game's, if it has one
};

}  // namespace fishbowl

#endif  // FISHBOWL_GAME_HPP_
