#include "deal.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "card_text.hpp"
#include "dice.hpp"
#include "game.hpp"
#include "smart_computer.hpp"
#include "string_source.hpp"

namespace fishbowl {
namespace {

constexpr std::uint32_t kNever = 0;
constexpr std::uint32_t kAlways = UINT32_MAX;

std::size_t at(Rank rank) { return rank_index(rank); }

TEST(Dice, DrawsEveryNumberBelowTheBoundAndRepeatsWhenCopied) {
  Random random(1);
  Dice dice(random);
  Dice copy = dice;
  for (std::uint32_t bound : {1U, 2U, 13U, 52U}) {
    std::set<std::uint32_t> drawn;
    for (int i = 0; i < 2000; ++i) {
      const std::uint32_t number = dice.below(bound);
      ASSERT_LT(number, bound);
      drawn.insert(number);
      EXPECT_EQ(copy.below(bound), number);
    }
    EXPECT_EQ(drawn.size(), bound);
  }
  int sometimes = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(dice.chance(kNever));
    EXPECT_TRUE(dice.chance(kAlways));
    sometimes += dice.chance(odds_of(0.25)) ? 1 : 0;
  }
  // A quarter of a thousand, give or take five standard deviations.
  EXPECT_GT(sometimes, 180);
  EXPECT_LT(sometimes, 320);
}

// An ask played on a deal, and what must follow from it.
TEST(UnseenCards, PlaysAnAskAsTheGameDoes) {
  // The computer takes the person's two sevens to its one.
  Deal took;
  took.mine[at(Rank::SEVEN)] = 1;
  took.theirs[at(Rank::SEVEN)] = 2;
  took.my_books[at(Rank::SEVEN)] = 2;
  took.deck[0] = static_cast<std::int8_t>(at(Rank::TWO));
  took.deck_size = 1;
  play_ask(took, Side::COMPUTER, static_cast<int>(at(Rank::SEVEN)));
  EXPECT_EQ(took.mine[at(Rank::SEVEN)], 3);
  EXPECT_EQ(took.theirs[at(Rank::SEVEN)], 0);
  EXPECT_EQ(took.my_books[at(Rank::SEVEN)], 0);
  // The person saw two go, and the ask shows a third.
  EXPECT_EQ(took.their_books[at(Rank::SEVEN)], 3);
  EXPECT_EQ(took.just_taken, static_cast<int>(at(Rank::SEVEN)));
  EXPECT_EQ(took.deck_size, 1);

  // The person asks for nines in vain and draws the two.
  play_ask(took, Side::PERSON, static_cast<int>(at(Rank::NINE)));
  EXPECT_EQ(took.theirs[at(Rank::TWO)], 1);
  EXPECT_EQ(took.deck_size, 0);
  EXPECT_EQ(took.their_failed, static_cast<int>(at(Rank::NINE)));
  EXPECT_EQ(took.my_books[at(Rank::NINE)], 1);
  EXPECT_EQ(took.just_taken, -1);

  // With the deck empty, a vain ask draws nothing.
  play_ask(took, Side::COMPUTER, static_cast<int>(at(Rank::KING)));
  EXPECT_EQ(took.mine[at(Rank::KING)], 0);

  // The fourth seven completes a set: laid down and scored, and the person
  // no longer thinks the computer holds any.
  took.theirs[at(Rank::SEVEN)] = 1;
  play_ask(took, Side::COMPUTER, static_cast<int>(at(Rank::SEVEN)));
  EXPECT_EQ(took.mine[at(Rank::SEVEN)], 0);
  EXPECT_EQ(took.score, 1);
  EXPECT_EQ(took.their_books[at(Rank::SEVEN)], 0);

  // The person takes the computer's kings: nothing asked in vain.
  took.mine[at(Rank::KING)] = 1;
  play_ask(took, Side::PERSON, static_cast<int>(at(Rank::KING)));
  EXPECT_EQ(took.theirs[at(Rank::KING)], 1);
  EXPECT_EQ(took.their_failed, -1);

  // The person asks for no rank and draws; a set of theirs counts against.
  Deal fished;
  fished.theirs[at(Rank::FIVE)] = 3;
  fished.deck[0] = static_cast<std::int8_t>(at(Rank::FIVE));
  fished.deck_size = 1;
  play_ask(fished, Side::PERSON, kNoRank);
  EXPECT_EQ(fished.theirs[at(Rank::FIVE)], 0);
  EXPECT_EQ(fished.score, -1);
  EXPECT_EQ(fished.their_failed, -1);
}

// What the person is imagined to ask, habit by habit.
TEST(UnseenCards, ImaginesThePersonsReplyByTheirHabits) {
  struct Row {
    const char* situation;
    Deal deal;
    std::uint32_t takes_back, asks_again, asks_shown, fishes_on_purpose;
    int reply;
  };
  const int seven = static_cast<int>(at(Rank::SEVEN));
  const int nine = static_cast<int>(at(Rank::NINE));
  const int king = static_cast<int>(at(Rank::KING));
  Deal base;
  base.theirs[at(Rank::KING)] = 3;  // the rank they hold most of
  base.theirs[at(Rank::NINE)] = 1;
  Deal taken = base;
  taken.just_taken = seven;
  taken.their_failed = nine;
  Deal failed = base;
  failed.their_failed = nine;
  Deal shown = base;
  shown.their_books[at(Rank::NINE)] = 1;
  Deal certain = taken;
  certain.their_books[at(Rank::NINE)] = 3;
  const Row rows[] = {
      {"what the computer just took, asked back", taken, kAlways, kNever,
       kNever, kNever, seven},
      {"what the computer just took, left: asking again is not thought of "
       "then",
       taken, kNever, kAlways, kNever, kNever, king},
      {"asked again in vain", failed, kNever, kAlways, kNever, kNever, nine},
      {"a rank seen with the computer", shown, kNever, kNever, kAlways, kNever,
       nine},
      {"nothing seen: fishing on purpose", base, kNever, kNever, kNever,
       kAlways, kNoRank},
      {"nothing seen: the rank held most", base, kNever, kNever, kNever, kNever,
       king},
      {"a set they know they can complete comes before all", certain, kAlways,
       kAlways, kAlways, kAlways, nine},
      {"an empty hand asks for no rank", Deal{}, kNever, kNever, kNever, kNever,
       kNoRank},
  };
  for (const Row& row : rows) {
    Odds odds(Habits{});
    odds.takes_back = row.takes_back;
    odds.asks_again = row.asks_again;
    odds.asks_shown = row.asks_shown;
    odds.fishes_on_purpose = row.fishes_on_purpose;
    Random random(2);
    Dice dice(random);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(person_reply(row.deal, odds, dice), row.reply) << row.situation;
    }
  }
}

TEST(UnseenCards, IsWorthTheSetsMadeAndWhatTheCardsPromise) {
  Deal deal;
  EXPECT_DOUBLE_EQ(worth(deal), 0);
  deal.score = 1;
  deal.mine[at(Rank::SEVEN)] = 3;  // hidden
  deal.theirs[at(Rank::NINE)] = 2;
  deal.my_books[at(Rank::NINE)] = 2;  // shown to the computer
  EXPECT_DOUBLE_EQ(worth(deal), 1 + 0.5 - 0.2);
  deal.their_books[at(Rank::SEVEN)] = 1;
  deal.theirs[at(Rank::TWO)] = 1;
  EXPECT_DOUBLE_EQ(worth(deal), 1 + 0.5 - 0.2 - 0.2);
}

// Returns a position in which the computer holds `hand`, the deck holds
// `deck` cards and the asks have shown nothing yet.
Position position_of(std::string_view hand, std::size_t deck) {
  Position position;
  for (const Card card : testing::cards(hand)) {
    ++position.held[rank_index(card.card_rank)];
  }
  position.deck_size = deck;
  return position;
}

// Returns the person's cards in `deal`.
int hand_size(const Deal& deal) {
  int cards = 0;
  for (const std::int8_t count : deal.theirs) cards += count;
  return cards;
}

// Deals of chosen moments, each with what every deal of it must show.
TEST(UnseenCards, DealsTheUnseenCardsAsTheModelSays) {
  Odds odds(Habits{});
  Random random(4);
  Dice dice(random);

  // Right after the deal: seven cards for the person, none of them a set
  // laid down, and the other 38 in the deck.
  const Position fresh = position_of("2C 3C 4C 5C 6C 7C 8C", 38);
  for (int i = 0; i < 50; ++i) {
    const Deal deal = deal_unseen(fresh, odds, dice);
    EXPECT_EQ(hand_size(deal), 7);
    EXPECT_EQ(deal.deck_size, 38);
    for (const std::int8_t count : deal.theirs) EXPECT_LT(count, 4);
  }

  // They asked for fours: held in every deal by a person who asks for
  // what they hold, not in every deal by one who never does.
  Position asked = fresh;
  asked.person.ranks[at(Rank::FOUR)].person_asked = true;
  int without = 0;
  for (const std::uint32_t held : {kAlways, kNever}) {
    odds.asks_for_held = held;
    for (int i = 0; i < 50; ++i) {
      const Deal deal = deal_unseen(asked, odds, dice);
      if (held == kAlways) {
        EXPECT_GE(deal.theirs[at(Rank::FOUR)], 1);
      }
      without += deal.theirs[at(Rank::FOUR)] == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(without, 0);

  // Late in a game: nothing unseen but the queens and kings, which the
  // person said they lack, and a deck of four.  The four cards more than
  // the deck holds are a set the person laid down unseen.
  Position late = position_of("", 4);
  late.laid_down.fill(true);
  for (const Rank rank : {Rank::QUEEN, Rank::KING}) {
    late.laid_down[at(rank)] = false;
    late.person.ranks[at(rank)].person_lacks = true;
  }
  for (int i = 0; i < 20; ++i) {
    const Deal deal = deal_unseen(late, odds, dice);
    EXPECT_EQ(deal.deck_size, 4);
    EXPECT_EQ(hand_size(deal), 0);
  }

  // Nothing unseen but the sevens, three of them the person's for certain,
  // and an empty deck: the fourth makes their set, laid down.
  Position sevens = position_of("", 0);
  sevens.laid_down.fill(true);
  sevens.laid_down[at(Rank::SEVEN)] = false;
  sevens.person.ranks[at(Rank::SEVEN)].person_holds = 3;
  for (int i = 0; i < 20; ++i) {
    const Deal deal = deal_unseen(sevens, odds, dice);
    EXPECT_EQ(deal.theirs[at(Rank::SEVEN)], 0);
    EXPECT_EQ(deal.deck_size, 0);
  }

  // What the person asked for in vain just now, the deal remembers; an
  // ask for no rank, or one handed over, it does not.
  const struct {
    Ask last;
    int failed;
  } lasts[] = {
      {{Side::PERSON, Rank::NINE, 0}, static_cast<int>(at(Rank::NINE))},
      {{Side::PERSON, Rank::NINE, 2}, -1},
      {{Side::PERSON, Rank::None, 0}, -1},
  };
  for (const auto& last : lasts) {
    Position position = fresh;
    position.person.last = last.last;
    EXPECT_EQ(deal_unseen(position, odds, dice).their_failed, last.failed);
  }
}

// Returns the count of each rank index among the deal's deck.
Counts deck_counts(const Deal& deal) {
  Counts counts{};
  for (int i = 0; i < deal.deck_size; ++i) {
    ++counts[static_cast<std::size_t>(deal.deck[static_cast<std::size_t>(i)])];
  }
  return counts;
}

// A computer that checks, at each of its turns, that its model of the
// person says nothing false of the real game, and that every deal of the
// unseen cards agrees with the model and puts each card in one place.
class Checking {
 public:
  Checking(const Game*& game, int& choices) : game_(game), choices_(choices) {}

  void hear(const Ask& ask) {
    model_.hear(ask);
    smart_.hear(ask);
  }

  std::int32_t choose(const ComputerView& view, Random& random) {
    ++choices_;
    Counts theirs{};
    for (const Card card : game_->human().hand()) {
      ++theirs[rank_index(card.card_rank)];
    }
    std::array<bool, kRanks> gone{};
    // The sets the computer can see: its own, and the person's at a
    // verbose table.
    std::array<bool, kRanks> seen_gone{};
    for (const Player* player : {&game_->human(), &game_->computer()}) {
      const bool seen = player == &game_->computer() ||
                        game_->verbosity() == Verbosity::VERBOSE;
      for (const Rank rank : player->laid_down()) {
        gone[rank_index(rank)] = true;
        seen_gone[rank_index(rank)] = seen;
      }
    }
    const Position position = position_of(view, model_);
    EXPECT_EQ(position.laid_down, seen_gone);
    for (std::size_t r = 0; r < kRanks; ++r) {
      const RankFacts& facts = model_.ranks[r];
      // Cards they certainly held are theirs still, unless they made a
      // set of them unseen.
      EXPECT_TRUE(facts.person_holds <= theirs[r] || gone[r]) << "rank " << r;
      if (facts.person_lacks || facts.refused) {
        EXPECT_EQ(theirs[r], 0) << "rank " << r;
      }
      if (facts.laid_down) {
        EXPECT_TRUE(gone[r]) << "rank " << r;
      }
    }
    Dice dice(random);
    const Odds odds(model_.habits);
    for (int i = 0; i < 8; ++i) {
      const Deal deal = deal_unseen(position, odds, dice);
      EXPECT_EQ(deal.deck_size, static_cast<int>(view.deck_size));
      const Counts deck = deck_counts(deal);
      for (std::size_t r = 0; r < kRanks; ++r) {
        const RankFacts& facts = model_.ranks[r];
        const int cards = deal.mine[r] + deal.theirs[r] + deck[r];
        if (seen_gone[r] || facts.laid_down) {
          EXPECT_EQ(deal.theirs[r] + deck[r], 0);
        } else {
          // Four dealt to the person are a set they laid down.
          EXPECT_TRUE(cards == 4 || (deal.mine[r] == 0 && cards == 0));
        }
        if (cards == 4) {
          EXPECT_GE(deal.theirs[r], facts.person_holds);
        }
        EXPECT_EQ(deal.their_books[r], facts.shown);
      }
    }
    return smart_.choose(view, random);
  }

 private:
  const Game*& game_;
  int& choices_;
  PersonModel model_;
  SmartComputer smart_;
};

// Whole seeded games against random answers, checked at every turn of
// the computer; every other game at a verbose table, where the computer
// sees the person's sets too.
TEST(UnseenCards, AgreesWithTheModelAndTheModelWithTheGame) {
  int choices = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Random answers(seed);
    std::string typed;
    for (int i = 0; i < 400; ++i) {
      typed += std::to_string(answers.uniform(0, 13)) + "\n";
    }
    Input in(testing::string_source(typed));
    std::ostringstream out;
    Random random(seed);
    const Game* game = nullptr;
    Game played(Console{in, out}, random, Strategy(Checking(game, choices)),
                seed % 2 == 0 ? Verbosity::VERBOSE : Verbosity::PLAIN);
    game = &played;
    played.play();  // may stop when the answers run out
  }
  EXPECT_GT(choices, 1000);
}

}  // namespace
}  // namespace fishbowl
