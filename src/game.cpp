#include "game.hpp"

#include <algorithm>
#include <cassert>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "answer.hpp"

namespace fishbowl {

namespace {

// Writes `message` with `values`, in order, in place of its "{}"s, so
// that each sentence of the dialogue stands whole in one place.
// Requires: the message has a "{}" for each value, and no more.
template <typename... Values>
void say(std::ostream& out, std::string_view message, const Values&... values) {
  const auto fill = [&out, &message](const auto& value) {
    const std::size_t at = message.find("{}");
    assert(at != std::string_view::npos && "a value without a place");
    out << message.substr(0, at) << value;
    message.remove_prefix(at + 2);
  };
  (fill(values), ...);
  assert(message.find("{}") == std::string_view::npos &&
         "a place without a value");
  out << message;
}

// Returns `hand` in the order a person sorts it to read: by rank as the
// prompt numbers them, the ace first and the king last, and within a rank
// by suit, hearts, diamonds, spades, clubs.
std::vector<Card> sorted(std::vector<Card> hand) {
  std::sort(hand.begin(), hand.end(), [](Card a, Card b) {
    const std::size_t rank_a = rank_index(a.card_rank);
    const std::size_t rank_b = rank_index(b.card_rank);
    return rank_a != rank_b ? rank_a < rank_b : a.card_suit < b.card_suit;
  });
  return hand;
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

Game::Game(Console console, std::uint64_t number, Strategy computer,
           Verbosity verbosity)
    : Game(console, Random(number), std::move(computer), verbosity, number) {}

Game::Game(Console console, Random random, Strategy computer,
           Verbosity verbosity, std::uint64_t number)
    : Game(console, random, std::move(computer), verbosity) {
  number_ = number;
}

Game::Game(Console console, Random& random, Strategy computer,
           Verbosity verbosity)
    : Game(console, random, std::move(computer), Deck(random), verbosity) {}

Game::Game(Console console, Random& random, Strategy computer, Deck deck,
           Verbosity verbosity)
    : full_card_deck_(std::move(deck)),
      console_(console),
      computer_random_(random.split()),
      computer_strategy_(std::move(computer)),
      verbosity_(verbosity) {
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
  const bool verbose = verbosity_ == Verbosity::VERBOSE;
  if (verbose && rounds_ == 0 && number_) {
    say(out,
        "Game number {}: play it again with the same options and "
        "--seed {}.\n",
        *number_, *number_);
  }
  if (verbose) {
    say(out,
        "Round: {}, Human Score: {}, Computer Score: {}, Computer's cards: "
        "{}, Deck: {}\n",
        rounds_ + 1, human_score_, computer_score_,
        computer_player_.hand().size(), full_card_deck_.size());
  }
  out << "Human's Turn: ";
  for (const Card card :
       verbose ? sorted(human_player_.hand()) : human_player_.hand()) {
    out << card << ' ';
  }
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
      case Answer::Kind::ASK: {
        ++rounds_;
        const Settled settled = settle_ask(Side::PERSON, answer.rank);
        say(out,
            settled.handed_over > 0 ? "Computer has {}s.\n"
                                    : "Computer does not have {}s. Go fish.\n",
            answer.rank);
        show_table(Side::PERSON, settled);
        return std::nullopt;
      }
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
  // The person's sets lie face up only at a verbose table.
  const std::span<const Rank> person_laid_down =
      verbosity_ == Verbosity::VERBOSE
          ? std::span<const Rank>(human_player_.laid_down())
          : std::span<const Rank>();
  const std::int32_t rank_pick = computer_strategy_.choose(
      ComputerView{computer_player_.hand(), computer_player_.laid_down(),
                   full_card_deck_.size(), person_laid_down,
                   verbosity_ == Verbosity::VERBOSE},
      computer_random_);
  // A number outside the thirteen would be a fault of the strategy's; the
  // game refuses it before anything of the turn is said or a card moves.
  const Rank rank = number_to_rank(rank_pick);
  if (rank == Rank::None) {
    throw std::logic_error("the computer asked for no rank");
  }
  console_.out << "Computer's Turn... \n";
  const Settled settled = settle_ask(Side::COMPUTER, rank);
  say(console_.out,
      settled.handed_over > 0
          ? "Human has {}s.\n"
          : "Human does not have {}s. Computer goes fish.\n",
      rank);
  show_table(Side::COMPUTER, settled);
}

Game::Settled Game::settle_ask(Side side, Rank rank) {
  const bool person = side == Side::PERSON;
  Player& asker = person ? human_player_ : computer_player_;
  Player& asked = person ? computer_player_ : human_player_;
  std::vector<Card> temp_vec = asked.has_rank(rank);
  Settled settled;
  settled.handed_over = temp_vec.size();
  if (!temp_vec.empty()) {
    asker.add_cards(std::move(temp_vec));
  } else if (!full_card_deck_.empty()) {
    // Only the computer can meet an empty deck here: a cycle that starts
    // with one card loses it to the person's fishing.  It then simply
    // draws nothing.
    settled.drawn = full_card_deck_.draw();
    asker.add_cards(std::vector<Card>{*settled.drawn});
  }
  computer_strategy_.hear(
      Ask{side, rank, static_cast<std::uint8_t>(settled.handed_over)});
  if (asker.check_set()) {
    ++(person ? human_score_ : computer_score_);
    settled.laid_down = asker.laid_down().back();
  }
  return settled;
}

void Game::show_table(Side side, const Settled& settled) const {
  if (verbosity_ != Verbosity::VERBOSE) return;
  std::ostream& out = console_.out;
  const bool person = side == Side::PERSON;
  // The computer's draw stays face down, as at a real table.
  if (person && settled.drawn) say(out, "Human draws {}.\n", *settled.drawn);
  if (settled.laid_down != Rank::None) {
    say(out, person ? "Human lays down {}s.\n" : "Computer lays down {}s.\n",
        settled.laid_down);
  }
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
