#include "game_properties.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "input.hpp"

namespace fishbowl::testing {

std::string check_cards(const Game& game) {
  std::array<int, 16 * 8> places{};
  auto index = [](Card card) {
    return static_cast<std::size_t>(card.card_rank) * 8 +
           static_cast<std::size_t>(card.card_suit);
  };
  std::size_t held = 0;
  for (const auto* cards :
       {&game.human().hand(), &game.computer().hand(), &game.deck().cards()}) {
    for (const Card card : *cards) ++places[index(card)];
    held += cards->size();
  }
  std::array<int, 16> missing_of_rank{};
  std::size_t counted = 0;
  for (const Card card : new_deck_order()) {
    const int place = places[index(card)];
    if (place > 1) {
      std::ostringstream name;
      name << card;
      return name.str() + " is in two places";
    }
    counted += static_cast<std::size_t>(place);
    if (place == 0) ++missing_of_rank[static_cast<std::size_t>(card.card_rank)];
  }
  if (counted != held) return "a card that no deck holds";
  std::uint32_t sets = 0;
  for (const int missing : missing_of_rank) {
    if (missing != 0 && missing != 4) return "part of a set left the game";
    sets += missing == 4 ? 1U : 0U;
  }
  if (sets != game.human_score() + game.computer_score()) {
    return "the scores do not count the sets laid down";
  }
  if (game.human_score() > 13 || game.computer_score() > 13) {
    return "a score past 13";
  }
  return "";
}

std::string check_game(std::string_view data) {
  std::uint64_t seed = 0;
  const std::size_t seed_size = std::min(data.size(), sizeof seed);
  std::memcpy(&seed, data.data(), seed_size);
  const std::string_view typed = data.substr(seed_size);
  Input in(string_source(std::string(typed)));
  std::ostringstream out;
  Random random(seed);
  Game game(Console{in, out}, random);
  try {
    // The cycle loop of Game::play, with a look after every turn.  Each
    // person's turn takes at least one line (the last may lack its line
    // break), so the lines bound the cycles.
    const auto lines = std::count(typed.begin(), typed.end(), '\n') + 1;
    for (std::ptrdiff_t cycle = 0; !game.deck().empty(); ++cycle) {
      if (cycle > lines) return "a turn took no line of input";
      game.human_turn();
      if (std::string broken = check_cards(game); !broken.empty()) {
        return "after the person's turn: " + broken;
      }
      game.computer_turn();
      if (std::string broken = check_cards(game); !broken.empty()) {
        return "after the computer's turn: " + broken;
      }
    }
    out.str("");
    game.play();
    if (!out.str().starts_with("Game Over.\n")) return "no report at the end";
  } catch (const InputEnded&) {
  } catch (const UnreadableInput&) {
  }
  return check_cards(game);
}

}  // namespace fishbowl::testing
