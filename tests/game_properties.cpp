#include "game_properties.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "answer.hpp"
#include "card_text.hpp"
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

namespace {

// The order a person sorts a hand in, written apart from the game's own:
// ranks by the number the prompt gives them, suits as a new deck has
// them.
constexpr std::array<std::string_view, 13> kRankOrder{
    "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuitOrder = "HDSC";

std::pair<std::size_t, std::size_t> reading_order(Card card) {
  const std::string name = text(card);
  const std::string_view rank =
      std::string_view(name).substr(0, name.size() - 1);
  return {static_cast<std::size_t>(
              std::find(kRankOrder.begin(), kRankOrder.end(), rank) -
              kRankOrder.begin()),
          kSuitOrder.find(name.back())};
}

// Returns the line that shows `hand` at a table of `verbosity`.
std::string hand_line(std::vector<Card> hand, Verbosity verbosity) {
  if (verbosity == Verbosity::VERBOSE) {
    std::stable_sort(hand.begin(), hand.end(), [](Card a, Card b) {
      return reading_order(a) < reading_order(b);
    });
  }
  std::string line = "Human's Turn: ";
  for (const Card card : hand) line += text(card) + ' ';
  return line + '\n';
}

// Returns the ranks of which no card is left in a hand or the deck.
std::vector<Rank> ranks_out(const Game& game) {
  std::vector<Rank> out;
  for (std::int32_t number = 1; number <= 13; ++number) {
    const Rank rank = number_to_rank(number);
    const auto of_rank = [rank](Card card) { return card.card_rank == rank; };
    bool held = false;
    for (const auto* cards : {&game.human().hand(), &game.computer().hand(),
                              &game.deck().cards()}) {
      held = held || std::any_of(cards->begin(), cards->end(), of_rank);
    }
    if (!held) out.push_back(rank);
  }
  return out;
}

// The table as it was before a turn.
struct Before {
  explicit Before(const Game& game)
      : hand(game.human().hand()),
        deck(game.deck().cards()),
        out(ranks_out(game)),
        human_score(game.human_score()),
        computer_score(game.computer_score()),
        computer_cards(game.computer().hand().size()) {}

  std::vector<Card> hand;  // the person's
  std::vector<Card> deck;
  std::vector<Rank> out;
  std::uint32_t human_score;
  std::uint32_t computer_score;
  std::size_t computer_cards;
};

// Returns the line a verbose table writes for a set that `who` laid down
// in the turn after `before`, which must be the one rank that has left the
// game since; sets `broken` where it is not.
std::string set_line(const Before& before, const Game& game,
                     std::string_view who, std::string& broken) {
  std::vector<Rank> newly_out;
  for (const Rank rank : ranks_out(game)) {
    if (std::find(before.out.begin(), before.out.end(), rank) ==
        before.out.end()) {
      newly_out.push_back(rank);
    }
  }
  if (newly_out.size() != 1) {
    broken = std::string(who) + "'s score grew, but " +
             std::to_string(newly_out.size()) + " ranks left the game";
    return "";
  }
  return std::string(who) + " lays down " +
         std::string(to_string(newly_out[0])) + "s.\n";
}

// Checks the person's turn after `before`, which wrote `wrote` and ended
// with `stop`, for what it showed of the table.  Returns what it wrote
// after the hand's line, less the lines of a verbose table, and sets
// `broken` to the first rule broken.
std::string check_person_table(const Before& before, const Game& game,
                               std::uint64_t round, const std::string& wrote,
                               const std::optional<Stop>& stop,
                               std::string& broken) {
  const bool verbose = game.verbosity() == Verbosity::VERBOSE;
  std::string head;
  if (verbose) {
    head = "Round: " + std::to_string(round) +
           ", Human Score: " + std::to_string(before.human_score) +
           ", Computer Score: " + std::to_string(before.computer_score) +
           ", Computer's cards: " + std::to_string(before.computer_cards) +
           ", Deck: " + std::to_string(before.deck.size()) + "\n";
  }
  head += hand_line(before.hand, game.verbosity());
  if (!wrote.starts_with(head)) {
    broken = "the person's turn does not begin with \"" + escaped(head) +
             "\": \"" + escaped(wrote) + "\"";
    return "";
  }
  std::string tail;
  if (verbose && !stop) {
    if (game.deck().size() < before.deck.size()) {
      const Card drawn = before.deck.back();
      tail += "Human draws " + text(drawn) + ".\n";
      const std::vector<Card>& hand = game.human().hand();
      const std::vector<Rank>& out = ranks_out(game);
      if (std::none_of(hand.begin(), hand.end(),
                       [drawn](Card c) { return text(c) == text(drawn); }) &&
          std::find(out.begin(), out.end(), drawn.card_rank) == out.end()) {
        broken = "the card drawn, " + text(drawn) + ", is not the person's";
        return "";
      }
    }
    if (game.human_score() > before.human_score) {
      tail += set_line(before, game, "Human", broken);
      if (!broken.empty()) return "";
    }
  }
  if (!wrote.ends_with(tail)) {
    broken = "the person's turn does not end with \"" + escaped(tail) +
             "\": \"" + escaped(wrote) + "\"";
    return "";
  }
  return wrote.substr(head.size(), wrote.size() - head.size() - tail.size());
}

// Checks the computer's turn after `before`, which wrote `wrote`: its
// heading, one line of answer, and, at a verbose table, the set it laid
// down.  Returns the first rule broken, or "".
std::string check_computer_table(const Before& before, const Game& game,
                                 const std::string& wrote) {
  std::string tail;
  std::string broken;
  if (game.verbosity() == Verbosity::VERBOSE &&
      game.computer_score() > before.computer_score) {
    tail = set_line(before, game, "Computer", broken);
    if (!broken.empty()) return broken;
  }
  const std::string_view heading = "Computer's Turn... \n";
  const std::string_view answer =
      std::string_view(wrote).substr(0, wrote.size() - tail.size());
  if (!wrote.starts_with(heading) || !wrote.ends_with(tail) ||
      !answer.starts_with(std::string(heading) + "Human ") ||
      std::count(answer.begin(), answer.end(), '\n') != 2 ||
      !answer.ends_with('\n')) {
    return "the computer's turn wrote \"" + escaped(wrote) +
           "\", not its answer" + (tail.empty() ? "" : " and \"" + tail + "\"");
  }
  return "";
}

}  // namespace

Cycle play_cycle(Game& game, std::ostringstream& out, std::uint64_t round) {
  Cycle cycle;
  out.str("");
  const Before before_person(game);
  cycle.stop = game.human_turn();
  const std::string person_wrote = out.str();
  if (std::string broken = check_cards(game); !broken.empty()) {
    cycle.broken = "after the person's turn: " + broken;
    return cycle;
  }
  cycle.person_asked = check_person_table(
      before_person, game, round, person_wrote, cycle.stop, cycle.broken);
  if (!cycle.broken.empty() || cycle.stop) return cycle;
  out.str("");
  const Before before_computer(game);
  game.computer_turn();
  std::string broken = check_cards(game);
  if (broken.empty()) {
    broken = check_computer_table(before_computer, game, out.str());
  }
  if (!broken.empty()) cycle.broken = "after the computer's turn: " + broken;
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

std::string check_game_against(std::string_view data, Strategy computer,
                               Verbosity verbosity) {
  const std::uint64_t seed = seed_of(data);
  const std::string_view typed = data.substr(std::min(data.size(), kSeedBytes));
  const std::vector<std::string_view> lines = lines_of(typed);
  const bool cut_short = !typed.empty() && !typed.ends_with('\n');
  Input in(string_source(std::string(typed)));
  std::ostringstream out;
  Random random(seed);
  Game game(Console{in, out}, random, std::move(computer), verbosity);
  std::size_t next = 0;  // the next line the person's turn reads
  // Each person's turn takes at least one line, so the lines bound the
  // cycles.
  for (std::uint64_t round = 1; !game.deck().empty(); ++round) {
    const std::string turn =
        "the person's turn from line " + std::to_string(next + 1);
    std::optional<Stop> stop;
    const std::string expected =
        expected_turn(game, lines, cut_short, next, stop);
    const Cycle cycle = play_cycle(game, out, round);
    if (describe(cycle.stop) != describe(stop)) {
      return turn + " ended otherwise than the reference reads it: " +
             describe(cycle.stop);
    }
    if (!cycle.broken.empty()) return turn + ": " + cycle.broken;
    if (cycle.person_asked != expected) {
      return turn + " differs from what the reference reads: \"" +
             escaped(cycle.person_asked) + "\"";
    }
    if (cycle.stop) return "";
  }
  return check_report(game, out);
}

}  // namespace

std::string check_game(std::string_view data) {
  for (const Verbosity verbosity : {Verbosity::PLAIN, Verbosity::VERBOSE}) {
    for (const bool smart : {false, true}) {
      std::string broken = check_game_against(
          data, smart ? smart_strategy() : random_strategy(), verbosity);
      if (!broken.empty()) {
        return std::string(smart ? "against the smart computer"
                                 : "against the random computer") +
               (verbosity == Verbosity::VERBOSE ? " at a verbose table: "
                                                : ": ") +
               broken;
      }
    }
  }
  return "";
}

}  // namespace fishbowl::testing
