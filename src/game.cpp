#include "game.hpp"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>
#include <vector>

#include "answer.hpp"

namespace fishbowl {

namespace {

// Writes `message` with the rank's text form in place of its "{}", so
// that each sentence of the dialogue stands whole in one place.
void say(std::ostream& out, std::string_view message, Rank rank) {
  const std::size_t at = message.find("{}");
  assert(at != std::string_view::npos &&
         "a message without a place for the rank");
  out << message.substr(0, at) << rank << message.substr(at + 2);
}

// Returns whether every card of `deck` is one of the 52, none twice.  Only
// an assert asks.
[[maybe_unused]] bool each_card_once(const Deck& deck) {
  const std::vector<Card> all = new_deck_order();
  std::vector<bool> held(all.size(), false);
  for (const Card card : deck.cards()) {
    const auto found = std::find_if(all.begin(), all.end(), [card](Card c) {
      return c.card_rank == card.card_rank && c.card_suit == card.card_suit;
    });
    if (found == all.end()) return false;
    const auto at = static_cast<std::size_t>(found - all.begin());
    if (held[at]) return false;
    held[at] = true;
  }
  return true;
}

}  // namespace

Game::Game(Console console, Random& random, Strategy computer)
    : Game(console, random, std::move(computer), Deck(random)) {}

Game::Game(Console console, Random& random, Strategy computer, Deck deck)
    : full_card_deck_(std::move(deck)),
      console_(console),
      random_(random),
      computer_strategy_(std::move(computer)) {
  assert(full_card_deck_.size() >= 14 && "too few cards to deal");
  assert(each_card_once(full_card_deck_) && "a card not of the deck, or twice");
  std::vector<Card> human_cards_vec;
  std::vector<Card> computer_cards_vec;
  for (std::int32_t card_count = 0; card_count <= 6; ++card_count) {
    human_cards_vec.push_back(full_card_deck_.draw());
    computer_cards_vec.push_back(full_card_deck_.draw());
  }
  human_player_.add_cards(std::move(human_cards_vec));
  computer_player_.add_cards(std::move(computer_cards_vec));
}

std::optional<Stop> Game::play() {
  while (!full_card_deck_.empty()) {
    if (std::optional<Stop> stop = human_turn()) return stop;
    computer_turn();
  }
  console_.out << "Game Over.\n";
  print_scores();
  winner();
  return std::nullopt;
}

std::optional<Stop> Game::human_turn() {
  assert(!full_card_deck_.empty() && "a turn the person could not fish in");
  std::ostream& out = console_.out;
  out << "Human's Turn: ";
  for (const Card card : human_player_.hand()) out << card << ' ';
  out << '\n';
  for (;;) {
    out << "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): ";
    out.flush();
    // Answers to a dialogue nobody sees would be typed blind, or, from a
    // program, swallowed without end.
    if (!out) return Stop{Stop::Kind::OUTPUT_FAILED, ""};
    const Answer answer = read_answer(console_.in);
    // An answer typed without Enter, and every stop, leave the prompt's
    // line open; what follows starts a line of its own.
    if (answer.cut_short || answer.kind == Answer::Kind::ENDED ||
        answer.kind == Answer::Kind::UNREADABLE) {
      out << '\n';
    }
    switch (answer.kind) {
      case Answer::Kind::ASK:
        say(out,
            settle_ask(Side::PERSON, answer.rank) > 0
                ? "Computer has {}s.\n"
                : "Computer does not have {}s. Go fish.\n",
            answer.rank);
        return std::nullopt;
      case Answer::Kind::BLANK: break;
      case Answer::Kind::NOT_A_RANK:
        out << "Please enter a rank: 2-10, A/1, J/11, Q/12 or K/13.\n";
        break;
      case Answer::Kind::ENDED: return Stop{Stop::Kind::INPUT_ENDED, ""};
      case Answer::Kind::UNREADABLE:
        return Stop{Stop::Kind::UNREADABLE, answer.error};
    }
  }
}

void Game::computer_turn() {
  console_.out << "Computer's Turn... \n";
  const std::int32_t rank_pick = computer_strategy_.choose(
      ComputerView{computer_player_.hand(), computer_player_.laid_down(),
                   full_card_deck_.size()},
      random_);
  assert(rank_pick >= 1 && rank_pick <= 13 && "a strategy named no rank");
  const Rank rank = number_to_rank(rank_pick);
  say(console_.out,
      settle_ask(Side::COMPUTER, rank) > 0
          ? "Human has {}s.\n"
          : "Human does not have {}s. Computer goes fish.\n",
      rank);
}

std::size_t Game::settle_ask(Side side, Rank rank) {
  const bool person = side == Side::PERSON;
  Player& asker = person ? human_player_ : computer_player_;
  Player& asked = person ? computer_player_ : human_player_;
  std::vector<Card> temp_vec = asked.has_rank(rank);
  const std::size_t handed_over = temp_vec.size();
  if (!temp_vec.empty()) {
    asker.add_cards(std::move(temp_vec));
  } else if (!full_card_deck_.empty()) {
    // Only the computer can meet an empty deck here: a cycle that starts
    // with one card loses it to the person's fishing.  It then simply
    // draws nothing.
    asker.add_cards(std::vector<Card>{full_card_deck_.draw()});
  }
  computer_strategy_.hear(
      Ask{side, rank, static_cast<std::uint8_t>(handed_over)});
  if (asker.check_set()) ++(person ? human_score_ : computer_score_);
  return handed_over;
}

void Game::print_scores() const {
  console_.out << "Human Score: " << human_score_ << '\n'
               << "Computer Score: " << computer_score_ << '\n';
}

void Game::winner() const {
  std::ostream& out = console_.out;
  if (human_score_ > computer_score_) {
    out << "Human Wins with a score of: " << human_score_ << '\n';
  } else if (human_score_ < computer_score_) {
    out << "Computer Wins with a score of: " << computer_score_ << '\n';
  } else {
    out << "It's a tie!\n";
  }
}

}  // namespace fishbowl
