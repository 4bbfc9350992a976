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

std::string describe(const std::optional<Stop>& stop) {
  if (!stop) return "played";
  std::string words = "a stop of no kind";
  switch (stop->kind) {
    case Stop::Kind::INPUT_ENDED: words = "input ended"; break;
    case Stop::Kind::UNREADABLE: words = "unreadable"; break;
    case Stop::Kind::OUTPUT_FAILED: words = "output failed"; break;
  }
  return stop->error.empty() ? words : words + ": " + stop->error;
}

Cycle play_cycle(Game& game, std::ostringstream& out) {
  Cycle cycle;
  out.str("");
  cycle.stop = game.human_turn();
  cycle.person_wrote = out.str();
  if (std::string broken = check_cards(game); !broken.empty()) {
    cycle.broken = "after the person's turn: " + broken;
  } else if (!cycle.stop) {
    game.computer_turn();
    broken = check_cards(game);
    if (!broken.empty()) cycle.broken = "after the computer's turn: " + broken;
  }
  return cycle;
}

std::string check_report(Game& game, std::ostringstream& out) {
  if (!game.deck().empty()) return "a report asked for before the end";
  const std::string human = std::to_string(game.human_score());
  const std::string computer = std::to_string(game.computer_score());
  std::string expected = "Game Over.\nHuman Score: " + human +
                         "\nComputer Score: " + computer + "\n";
  if (game.human_score() > game.computer_score()) {
    expected += "Human Wins with a score of: " + human + "\n";
  } else if (game.human_score() < game.computer_score()) {
    expected += "Computer Wins with a score of: " + computer + "\n";
  } else {
    expected += "It's a tie!\n";
  }
  out.str("");
  if (const std::optional<Stop> stop = game.play()) {
    return "a stop in place of the report: " + describe(stop);
  }
  if (out.str() != expected) {
    return "the report differs: \"" + escaped(out.str()) + "\"";
  }
  return check_cards(game);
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
// as the reference reader reads the lines from `next` on, and sets `stop`
// to the stop the lines end it with, if any.  Moves `next` past the lines
// the turn takes.
std::string expected_turn(const Game& game,
                          const std::vector<std::string_view>& lines,
                          bool last_line_cut_short, std::size_t& next,
                          std::optional<Stop>& stop) {
  std::string written;
  stop.reset();
  for (; next < lines.size(); ++next) {
    const Answer answer = reference_answer(lines[next]);
    written += kPrompt;
    const bool cut_short = last_line_cut_short && next + 1 == lines.size();
    switch (answer.kind) {
      case Answer::Kind::UNREADABLE:
        ++next;
        stop = Stop{Stop::Kind::UNREADABLE, answer.error};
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
        return written;
      }
      case Answer::Kind::ENDED: break;
    }
  }
  stop = Stop{Stop::Kind::INPUT_ENDED, ""};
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
  // Each person's turn takes at least one line, so the lines bound the
  // cycles.
  while (!game.deck().empty()) {
    const std::string turn =
        "the person's turn from line " + std::to_string(next + 1);
    std::optional<Stop> stop;
    const std::string expected =
        expected_turn(game, lines, cut_short, next, stop);
    const Cycle cycle = play_cycle(game, out);
    if (describe(cycle.stop) != describe(stop)) {
      return turn + " ended otherwise than the reference reads it: " +
             describe(cycle.stop);
    }
    const std::string_view written = cycle.person_wrote;
    const std::string_view after_hand = written.substr(written.find('\n') + 1);
    if (after_hand != expected) {
      return turn + " differs from what the reference reads: \"" +
             escaped(after_hand) + "\"";
    }
    if (!cycle.broken.empty()) return cycle.broken;
    if (cycle.stop) return "";
  }
  return check_report(game, out);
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
