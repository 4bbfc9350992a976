/*
 * Turns prompt numbers into ranks and suits, ranks into indexes and back, and both into text, and
 * keeps the stock of cards. The index functions and new_deck_order() go through number_to_rank(),
 * so the ace's odd place in the enum is dealt with in few spots. A deck is filled when
 * constructed, and draw() then takes cards from the back of its vector.
 */
#include "cards.hpp"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "random.hpp"

namespace fishbowl {

Rank number_to_rank(std::int32_t num_rank) {
  if (num_rank == 1) return Rank::ACE;
  // The cast holds because TWO to KING have the values 2 to 13. ACE has the value 14, yet 14 as an
  // argument gives None.
  if (num_rank >= 2 && num_rank <= 13) return static_cast<Rank>(num_rank);
  return Rank::None;
}

Suit number_to_suit(std::int32_t num_suit) {
  if (num_suit >= 1 && num_suit <= 4) return static_cast<Suit>(num_suit);
  return Suit::None;
}

std::size_t rank_index(Rank rank) {
  // Without the assert, None would wrap around to a huge index, 0 - 1 in an unsigned type.
  assert(rank != Rank::None && "no rank has an index");
  // The ace is stored above the king but named 1.
  return rank == Rank::ACE ? 0 : static_cast<std::size_t>(rank) - 1;
}

Rank rank_at(std::size_t index) {
  assert(index < kRanks && "past the thirteen ranks");
  // Undoes rank_index(): index 0 becomes 1, the ace, and index 12 becomes 13, the king.
  return number_to_rank(static_cast<std::int32_t>(index) + 1);
}

std::string_view to_string(Rank rank) {
  switch (rank) {
    case Rank::None: return "X";
    case Rank::TWO: return "2";
    case Rank::THREE: return "3";
    case Rank::FOUR: return "4";
    case Rank::FIVE: return "5";
    case Rank::SIX: return "6";
    case Rank::SEVEN: return "7";
    case Rank::EIGHT: return "8";
    case Rank::NINE: return "9";
    case Rank::TEN: return "10";
    case Rank::JACK: return "J";
    case Rank::QUEEN: return "Q";
    case Rank::KING: return "K";
    case Rank::ACE: return "A";
  }
  return "X";
}

std::string_view to_string(Suit suit) {
  switch (suit) {
    case Suit::None: return "X";
    case Suit::HEARTS: return "H";
    case Suit::DIAMONDS: return "D";
    case Suit::SPADES: return "S";
    case Suit::CLUBS: return "C";
  }
  return "X";
}

std::ostream& operator<<(std::ostream& out, Rank rank) {
  return out << to_string(rank);
}

std::ostream& operator<<(std::ostream& out, Card card) {
  return out << to_string(card.card_rank) << to_string(card.card_suit);
}

std::vector<Card> new_deck_order() {
  std::vector<Card> cards;
  cards.reserve(52);
  for (std::int32_t suit_counter = 0; suit_counter < 4; ++suit_counter) {
    for (std::int32_t card_counter = 0; card_counter < 13; ++card_counter) {
      cards.push_back(Card{number_to_rank(card_counter + 1),
                           number_to_suit(suit_counter + 1)});
    }
  }
  return cards;
}

Deck::Deck(Random& random) : card_deck_(new_deck_order()) {
  random.shuffle(std::span<Card>(card_deck_));
}

Deck::Deck(std::vector<Card> card_deck) : card_deck_(std::move(card_deck)) {}

Card Deck::draw() {
  // Checked first because back() and pop_back() on an empty vector are undefined.
  if (card_deck_.empty()) throw std::logic_error("Card ran out somehow");
  const Card top = card_deck_.back();
  card_deck_.pop_back();
  return top;
}

}  // namespace fishbowl
