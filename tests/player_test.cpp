/*
 * Checks how a player's hand changes as cards are added, asked for and laid down in sets. The
 * tests build a hand from text such as "5H 7C" with holding(), act on it, and compare the hand as
 * text again, so the order of the cards counts too. No player outlives its test.
 */
#include "player.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "card_text.hpp"

namespace fishbowl {
namespace {

using testing::cards;
using testing::text;

Player holding(std::string_view names) {
  Player player;
  player.add_cards(cards(names));
  return player;
}

TEST(Player, AddCardsAppendsInOrder) {
  Player player = holding("2C");
  player.add_cards(cards("9S QH"));
  EXPECT_EQ(text(player.hand()), "2C 9S QH");
  player.add_cards({});
  EXPECT_EQ(text(player.hand()), "2C 9S QH");
}

TEST(Player, HasRankHandsOverEveryCardOfTheRankInHandOrder) {
  struct Case {
    const char* hand;
    Rank asked;
    const char* handed_over;
    const char* left;
  };
  const Case cases[] = {
      {"5H 5D 7C", Rank::FIVE, "5H 5D", "7C"},
      {"5H 7C 5D 5S", Rank::FIVE, "5H 5D 5S", "7C"},
      {"5H 5D 5S", Rank::FIVE, "5H 5D 5S", ""},
      {"7C 5H 10D", Rank::TEN, "10D", "7C 5H"},
      {"5H 7C", Rank::KING, "", "5H 7C"},
      {"5H 7C", Rank::None, "", "5H 7C"},
      {"", Rank::FIVE, "", ""},
  };
  for (const Case& c : cases) {
    // has_rank() takes the cards out of the hand, so each case needs a fresh player.
    Player player = holding(c.hand);
    EXPECT_EQ(text(player.has_rank(c.asked)), c.handed_over) << c.hand;
    EXPECT_EQ(text(player.hand()), c.left) << c.hand;
  }
}

TEST(Player, CheckSetLaysDownOneSetPerCallAcesFirst) {
  // A king stands first, yet the aces must go first: the choice follows rank, not place in the
  // hand.
  Player player = holding("KH AH 2C KD AD KS AS KC AC 3H");
  EXPECT_TRUE(player.check_set());
  EXPECT_EQ(text(player.hand()), "KH 2C KD KS KC 3H");
  EXPECT_TRUE(player.check_set());
  EXPECT_EQ(text(player.hand()), "2C 3H");
  EXPECT_FALSE(player.check_set());
  EXPECT_EQ(text(player.hand()), "2C 3H");
  EXPECT_EQ(player.laid_down(), (std::vector<Rank>{Rank::ACE, Rank::KING}));
}

TEST(Player, CheckSetFindsNothingWithoutFourOfARank) {
  std::string three_of_each;
  for (const Card card : new_deck_order()) {
    // Without clubs, 13 ranks of three make 39 cards, the largest hand that holds no set.
    if (card.card_suit != Suit::CLUBS) three_of_each += text(card) + ' ';
  }
  Player player = holding(three_of_each);
  const std::string before = text(player.hand());
  EXPECT_FALSE(player.check_set());
  EXPECT_EQ(text(player.hand()), before);

  Player empty;
  EXPECT_FALSE(empty.check_set());
  EXPECT_TRUE(empty.hand().empty());
}

}  // namespace
}  // namespace fishbowl
