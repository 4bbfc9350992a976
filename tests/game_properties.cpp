#include "game_properties.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <vector>

#include "answer.hpp"
#include "dialogue.hpp"
#include "input.hpp"
#include "reference_answer.hpp"
#include "string_source.hpp"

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

// How many bytes of a game input seed its generator.
constexpr std::size_t kSeedBytes = 8;

std::uint64_t seed_of(std::string_view data) {
  std::uint64_t seed = 0;
  for (std::size_t i = std::min(data.size(), kSeedBytes); i-- > 0;) {
    seed = (seed << 8U) | static_cast<unsigned char>(data[i]);
  }
  return seed;
}

namespace {

// The lines of `typed`, the last one whether or not a line break ends it.
std::vector<std::string_view> lines_of(std::string_view typed) {
  std::vector<std::string_view> lines;
  while (!typed.empty()) {
    const std::size_t end = typed.find('\n');
    lines.push_back(typed.substr(0, end));
    typed.remove_prefix(end == std::string_view::npos ? typed.size() : end + 1);
  }
  return lines;
}

// Returns what the person's turn must have written after the hand's line,
// as the reference reader reads the lines from `next` on, or nothing when
// the lines end it with a stop: `stop` then says which.  Moves `next` past
// the lines the turn takes.
std::string expected_turn(const Game& game,
                          const std::vector<std::string_view>& lines,
                          bool last_line_cut_short, std::size_t& next,
                          Answer::Kind& stop) {
  std::string written;
  for (; next < lines.size(); ++next) {
    const Answer answer = reference_answer(lines[next]);
    written += kPrompt;
    const bool cut_short = last_line_cut_short && next + 1 == lines.size();
    switch (answer.kind) {
      case Answer::Kind::UNREADABLE:
        ++next;
        stop = answer.kind;
        return written + '\n';
      case Answer::Kind::BLANK:
      case Answer::Kind::NOT_A_RANK:
        if (cut_short) written += '\n';
        if (answer.kind == Answer::Kind::NOT_A_RANK) written += kHint;
        break;
      case Answer::Kind::ASK: {
        if (cut_short) written += '\n';
        const auto& held = game.computer().hand();
        const bool has = std::any_of(held.begin(), held.end(), [&](Card c) {
          return c.card_rank == answer.rank;
        });
        const std::string rank(to_string(answer.rank));
        written += has ? "Computer has " + rank + "s.\n"
                       : "Computer does not have " + rank + "s. Go fish.\n";
        ++next;
        stop = answer.kind;
        return written;
      }
      case Answer::Kind::ENDED: break;
    }
  }
  stop = Answer::Kind::ENDED;
  return written + kPrompt + '\n';
}

std::string check_game_against(std::string_view data, Strategy computer) {
  const std::uint64_t seed = seed_of(data);
  const std::string_view typed = data.substr(std::min(data.size(), kSeedBytes));
  const std::vector<std::string_view> lines = lines_of(typed);
  const bool cut_short = !typed.empty() && !typed.ends_with('\n');
  Input in(string_source(std::string(typed)));
  std::ostringstream out;
  Random random(seed);
  Game game(Console{in, out}, random, std::move(computer));
  std::size_t next = 0;  // the next line the person's turn reads
  // The cycle loop of Game::play, with a look after every turn.  Each
  // person's turn takes at least one line, so the lines bound the cycles.
  while (!game.deck().empty()) {
    Answer::Kind stop = Answer::Kind::ENDED;
    const std::size_t first = next;
    const std::string expected =
        expected_turn(game, lines, cut_short, next, stop);
    out.str("");
    Answer::Kind ended_by = Answer::Kind::ASK;
    if (const std::optional<Stop> stopped = game.human_turn()) {
      ended_by = stopped->kind == Stop::Kind::UNREADABLE
                     ? Answer::Kind::UNREADABLE
                     : Answer::Kind::ENDED;
    }
    if (ended_by != stop) {
      return "the person's turn from line " + std::to_string(first + 1) +
             " ended otherwise than the reference reads it";
    }
    const std::string written = out.str();
    const std::size_t hand_line = written.find('\n') + 1;
    if (written.compare(hand_line, std::string::npos, expected) != 0) {
      return "the person's turn from line " + std::to_string(first + 1) +
             " differs from what the reference reads: \"" +
             escaped(written.substr(hand_line)) + "\"";
    }
    if (std::string broken = check_cards(game); !broken.empty()) {
      return "after the person's turn: " + broken;
    }
    if (stop != Answer::Kind::ASK) return "";
    game.computer_turn();
    if (std::string broken = check_cards(game); !broken.empty()) {
      return "after the computer's turn: " + broken;
    }
  }
  out.str("");
  game.play();
  if (!out.str().starts_with("Game Over.\n")) return "no report at the end";
  return check_cards(game);
}

}  // namespace

std::string check_game(std::string_view data) {
  if (std::string broken = check_game_against(data, random_strategy());
      !broken.empty()) {
    return broken;
  }
  if (std::string broken = check_game_against(data, smart_strategy());
      !broken.empty()) {
    return "against the smart computer: " + broken;
  }
  return "";
}

}  // namespace fishbowl::testing
