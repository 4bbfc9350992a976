#ifndef FISHBOWL_CARDS_HPP_
#define FISHBOWL_CARDS_HPP_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace fishbowl {

class Random;

// The ace is stored above the king, although the dialogue names it 1; no
// rank has the value 1.  None is no rank at all: no card carries it, but an
// out-of-range ask produces it.
enum class Rank : std::uint8_t {
  None = 0,
  TWO = 2,
  THREE,
  FOUR,
  FIVE,
  SIX,
  SEVEN,
  EIGHT,
  NINE,
  TEN,
  JACK,
  QUEEN,
  KING,
  ACE,
};

enum class Suit : std::uint8_t {
  None = 0,
  HEARTS,
  DIAMONDS,
  SPADES,
  CLUBS,
};

// A plain value, copied freely.  A card of the deck has a rank and a suit
// other than None.
struct Card {
  Rank card_rank;
  Suit card_suit;
};

// Returns ACE for 1, TWO to TEN for 2 to 10, JACK, QUEEN and KING for 11 to
// 13, and None for every other number.
Rank number_to_rank(std::int32_t num_rank);

// Returns HEARTS, DIAMONDS, SPADES or CLUBS for 1 to 4, and None otherwise.
Suit number_to_suit(std::int32_t num_suit);

// The thirteen ranks are indexed by the number that names them at the
// prompt, less one: the ace is 0, the two is 1, ..., the king is 12.
constexpr std::size_t kRanks = 13;

// The index that stands for no rank, past the thirteen.
constexpr std::size_t kNoRank = kRanks;

// Returns the index of `rank`.  Requires: rank is not Rank::None.
std::size_t rank_index(Rank rank);

// Returns the rank at `index`.  Requires: index < kRanks.
Rank rank_at(std::size_t index);

// Return the one-word forms used in every message: "2".."10", "J", "Q",
// "K", "A" for ranks, "H", "D", "S", "C" for suits, "X" for None.
std::string_view to_string(Rank rank);
std::string_view to_string(Suit suit);

std::ostream& operator<<(std::ostream& out, Rank rank);
// Writes the rank's form followed by the suit's, e.g. "10H" or "AS".
std::ostream& operator<<(std::ostream& out, Card card);

// Returns the 52 cards in the order a new deck has before it is shuffled:
// ace, two, ..., king of hearts, then of diamonds, spades and clubs.
std::vector<Card> new_deck_order();

// The stock the game deals and fishes from.  Its last card is the top.
// After construction it only shrinks.  Copyable; a game keeps one.
class Deck {
 public:
  // Creates the 52 cards in an order shuffled by `random`.
  explicit Deck(Random& random);

  // Creates a deck of exactly `card_deck`, in that order, its last card on
  // top.  Lets a caller stack the deck.
  explicit Deck(std::vector<Card> card_deck);

  // Removes the top card and returns it.  On an empty deck it throws
  // std::logic_error("Card ran out somehow") rather than invent a card.
  [[nodiscard]] Card draw();

  bool empty() const { return card_deck_.empty(); }
  std::size_t size() const { return card_deck_.size(); }

  // Returns the cards from the bottom to the top.
  const std::vector<Card>& cards() const { return card_deck_; }

 private:
  std::vector<Card> card_deck_;
};

}  // namespace fishbowl

#endif  // FISHBOWL_CARDS_HPP_
