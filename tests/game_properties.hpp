#ifndef FISHBOWL_TESTS_GAME_PROPERTIES_HPP_
#define FISHBOWL_TESTS_GAME_PROPERTIES_HPP_

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "game.hpp"

namespace fishbowl::testing {

// Returns a description of the first rule `game` breaks, or an empty
// string when it keeps them all: each of the 52 cards is in exactly one
// place (a hand, the deck, or one of the sets the scores count, four cards
// to a point), and neither score passes 13.
std::string check_cards(const Game& game);

// Returns `stop` in words, with its error if it has one; "played" for no
// stop.
std::string describe(const std::optional<Stop>& stop);

// What one cycle of play came to.
struct Cycle {
  std::optional<Stop> stop;  // what stopped the person's turn, if anything
  // The person's turn's dialogue after the hand's line: the prompts, and
  // the answer to the ask, less the lines only a verbose table adds.
  std::string person_asked;
  std::string broken;  // the first rule found broken
};

// Plays one cycle of Game::play on `game`, whose dialogue goes to `out`:
// the person's turn, and then, unless it stopped the game, the computer's.
// Looks with check_cards() after each turn, and at what the turn showed
// of the table: the hand's line, the hand as it was, sorted at a verbose
// table; there, before it, `round`, the cycle's number counted from 1,
// and the scores and counts as they were, and after the answer the card
// the person drew, which joined their hand, and a set's line exactly when
// a score grew, naming the rank that left the game; and the computer's
// turn, which shows its answer and, at a verbose table, its set, but never
// its draw.  Stops at a broken rule.  Empties `out` first.
// Requires: the deck is not empty, the game was dealt all 52 cards and
// has no number to name.
Cycle play_cycle(Game& game, std::ostringstream& out, std::uint64_t round);

// Lets Game::play write the report of `game`, whose dialogue goes to
// `out`, and returns what is wrong with it, or "" when it is the report of
// the game's scores and nothing else, and check_cards() finds no rule
// broken.  Empties `out` first.
std::string check_report(Game& game, std::ostringstream& out);

// Returns the seed that the first eight bytes of a game input give, read
// little-endian (fewer are padded with zeros), so that a saved input deals
// the same game on every machine.
std::uint64_t seed_of(std::string_view data);

// Plays a whole game, once against each computer at each table, whose
// generator is seeded by seed_of(`data`) and whose person types what
// follows the first eight bytes.  Checks each cycle with play_cycle(),
// and that every person's turn writes what the reference reader makes of
// its lines: an ask for its rank, the hint, a new prompt, or a stop.  Returns
// the first broken rule, or an empty string when each game kept them all and
// ended as a game may: at its end, at the end of input, or on unreadable input.
// Shared by the fuzzer and the ordinary tests.
std::string check_game(std::string_view data);

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_GAME_PROPERTIES_HPP_
