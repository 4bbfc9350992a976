#ifndef FISHBOWL_TESTS_GAME_PROPERTIES_HPP_
#define FISHBOWL_TESTS_GAME_PROPERTIES_HPP_

#include <cstdint>
#include <string>
#include <string_view>

#include "game.hpp"

namespace fishbowl::testing {

// Returns a description of the first rule `game` breaks, or an empty
// string when it keeps them all: each of the 52 cards is in exactly one
// place (a hand, the deck, or one of the sets the scores count, four cards
// to a point), and neither score passes 13.
std::string check_cards(const Game& game);

// Returns the seed that the first eight bytes of a game input give, read
// little-endian (fewer are padded with zeros), so that a saved input deals
// the same game on every machine.
std::uint64_t seed_of(std::string_view data);

// Plays a whole game, once against each computer, whose generator is
// seeded by seed_of(`data`) and whose person types what follows the first
// eight bytes.  Checks check_cards() after every turn, and that every
// person's turn writes what the reference reader makes of its lines: an
// ask for its rank, the hint, a new prompt, or a stop.  Returns the first
// broken rule, or an empty string when each game kept them all and ended
// as a game may: at its end, at the end of input, or on unreadable input.
// Shared by the fuzzer and the ordinary tests.
std::string check_game(std::string_view data);

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_GAME_PROPERTIES_HPP_
