// The smart computer's picture of the cards it cannot see: its model of
// the person and the deals it imagines, checked against the real cards.

#include "computer/unseen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "card_text.hpp"
#include "computer/smart_computer.hpp"
#include "game.hpp"
#include "string_source.hpp"

namespace fishbowl {
namespace {

std::size_t at(Rank rank) { return rank_index(rank); }

// Returns a position in which the computer holds `hand`, the deck holds
// `deck` cards and the asks have shown nothing yet.
Position position_of(std::string_view hand, std::size_t deck) {
  Position position;
  for (const Card card : testing::cards(hand)) {
    ++position.held[rank_index(card.card_rank)];
  }
  for (std::size_t r = 0; r < kRanks; ++r) position.askable[r] = true;
  position.deck_size = deck;
  return position;
}

// Returns the count of each rank index in the deal's deck.
Counts deck_counts(const Deal& deal) {
  Counts counts{};
  for (int i = 0; i < deal.deck_size; ++i) {
    ++counts[static_cast<std::size_t>(deal.deck[static_cast<std::size_t>(i)])];
  }
  return counts;
}

int hand_size(const Deal& deal) {
  int cards = 0;
  for (const std::int8_t count : deal.theirs) cards += count;
  return cards;
}

// Returns the person's cards in `deal`, in hand and in sets: all four of a
// rank that are nowhere in the deal.
int persons_cards(const Deal& deal) {
  const Counts deck = deck_counts(deal);
  int cards = hand_size(deal);
  for (std::size_t r = 0; r < kRanks; ++r) {
    if (deal.mine[r] + deal.theirs[r] + deck[r] == 0) cards += 4;
  }
  return cards;
}

// The ways to choose k of n things, worked out afresh.
double choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double ways = 1;
  for (int i = 0; i < k; ++i) ways = ways * (n - i) / (i + 1);
  return ways;
}

// The chance that a hand of `hand` cards, dealt fairly from `unseen`
// cards, holds exactly `count` of the `of` cards of one rank among them.
double dealt(int count, int of, int hand, int unseen) {
  return choose(of, count) * choose(unseen - of, hand - count) /
         choose(unseen, hand);
}

// Returns five standard deviations of a share whose chance is `chance`,
// counted over `times` deals: a margin chance alone all but never passes.
double margin(double chance, double times) {
  return 5 * std::sqrt(chance * (1 - chance) / times);
}

// Deals of chosen moments, each with what every deal of it must show.
TEST(UnseenCards, ImaginesThemAsAFairDealWouldWithinWhatIsKnown) {
  Random random(4);
  Dice dice(random);

  // Right after the deal: seven of the 45 unseen cards are the person's,
  // as a fair deal gives them, and 38 lie in the deck.  Each count of a
  // rank, in hand or laid down, is as common as a fair deal makes it,
  // taken together over the ranks of which as many cards are unseen.
  const Position fresh = position_of("2C 3C 4C 5C 6C 7C 8C", 38);
  const Unseen fair(fresh);
  constexpr int kDeals = 20000;
  std::array<std::array<int, 5>, 5> times{};  // by cards unseen, and theirs
  std::array<int, 5> ranks_unseen{};
  for (std::size_t r = 0; r < kRanks; ++r) ++ranks_unseen[4 - fresh.held[r]];
  for (int i = 0; i < kDeals; ++i) {
    const Deal deal = fair.deal(dice);
    ASSERT_EQ(persons_cards(deal), 7);
    ASSERT_EQ(deal.deck_size, 38);
    const Counts deck = deck_counts(deal);
    for (std::size_t r = 0; r < kRanks; ++r) {
      const int of = 4 - fresh.held[r];
      ++times[static_cast<std::size_t>(of)]
             [static_cast<std::size_t>(of - deck[r])];
    }
  }
  for (int of = 1; of <= 4; ++of) {
    const auto o = static_cast<std::size_t>(of);
    if (ranks_unseen[o] == 0) continue;
    const double deals = static_cast<double>(ranks_unseen[o]) * kDeals;
    for (int count = 0; count <= of; ++count) {
      const double expected = dealt(count, of, 7, 45);
      EXPECT_NEAR(times[o][static_cast<std::size_t>(count)] / deals, expected,
                  margin(expected, deals))
          << count << " of " << of << " unseen";
    }
  }

  // What the asks proved: exactly two nines, no sixes, all four queens
  // theirs; the rest goes to the deck or their hand.
  Position known = fresh;
  known.person.ranks[at(Rank::NINE)].counts = 0b00100;
  known.person.ranks[at(Rank::SIX)].counts = 0b00001;
  known.person.ranks[at(Rank::QUEEN)].counts = 0b10000;
  known.out_of_play[at(Rank::QUEEN)] = true;
  known.deck_size = 34;  // the queens left the 45 unseen
  const Unseen proved(known);
  for (int i = 0; i < 200; ++i) {
    const Deal deal = proved.deal(dice);
    const Counts deck = deck_counts(deal);
    EXPECT_EQ(deal.theirs[at(Rank::NINE)], 2);
    EXPECT_EQ(deck[at(Rank::NINE)], 2);
    EXPECT_EQ(deal.theirs[at(Rank::SIX)], 0);
    EXPECT_EQ(deck[at(Rank::SIX)], 3);
    EXPECT_EQ(deal.theirs[at(Rank::QUEEN)] + deck[at(Rank::QUEEN)], 0);
    EXPECT_EQ(deal.deck_size, 34);
  }

  // They took two sevens from the computer: those two are theirs for
  // certain, and they hold neither of the other two as often as a fair
  // deal of their seven other cards from the 43 unknown ones leaves them.
  Position took = position_of("2C 3C 4C 5C 6C 8C 9C", 36);
  took.person.ranks[at(Rank::SEVEN)].counts = 0b11100;
  const Unseen taken(took);
  int only_those = 0;
  for (int i = 0; i < kDeals; ++i) {
    const Deal deal = taken.deal(dice);
    ASSERT_EQ(persons_cards(deal), 9);
    only_those += deal.theirs[at(Rank::SEVEN)] == 2 ? 1 : 0;
  }
  const double expected = dealt(0, 2, 7, 43);  // about 0.70
  EXPECT_NEAR(only_those / static_cast<double>(kDeals), expected,
              margin(expected, kDeals));

  // A rank they asked for is in their hand about as often as this
  // person's asks were for ranks they held: always, here.
  Position asked = fresh;
  for (int i = 0; i < 20; ++i) asked.person.habits.asks_for_held.saw(true);
  asked.person.ranks[at(Rank::KING)].asked = true;
  const Unseen held(asked);
  int with_kings = 0;
  for (int i = 0; i < 1000; ++i) {
    with_kings += held.deal(dice).theirs[at(Rank::KING)] > 0 ? 1 : 0;
  }
  EXPECT_GT(with_kings, 900);

  // Late in a game: nothing unseen but the queens and kings, which the
  // person has none of in hand, and a deck of four.  The other four are a
  // set they laid down unseen, and every card is somewhere.
  Position late = position_of("", 4);
  late.out_of_play.fill(true);
  for (const Rank rank : {Rank::QUEEN, Rank::KING}) {
    late.out_of_play[at(rank)] = false;
    late.person.ranks[at(rank)].counts = 0b10001;
  }
  const Unseen lately(late);
  for (int i = 0; i < 20; ++i) {
    const Deal deal = lately.deal(dice);
    const Counts deck = deck_counts(deal);
    EXPECT_EQ(deal.deck_size, 4);
    EXPECT_EQ(hand_size(deal), 0);
    EXPECT_TRUE((deck[at(Rank::QUEEN)] == 4) != (deck[at(Rank::KING)] == 4));
  }

  // The person has nothing, in hand or laid down: every card the computer
  // does not hold lies in the deck.
  const Unseen empty_handed(position_of("2C 3C 4C 5C 6C 7C 8C", 45));
  for (int i = 0; i < 20; ++i) {
    const Deal deal = empty_handed.deal(dice);
    EXPECT_EQ(persons_cards(deal), 0);
    EXPECT_EQ(deal.deck_size, 45);
  }
}

// A computer that checks, at each of its turns, that its model of the
// person claims nothing the real cards deny, and that every deal of the
// unseen cards agrees with the model and the real game, each card in one
// place.
class Checking {
 public:
  Checking(const Game*& game, int& choices) : game_(game), choices_(choices) {}

  void hear(const Ask& ask) {
    model_.hear(ask);
    smart_.hear(ask);
  }

  std::int32_t choose(const ComputerView& view, Random& random) {
    ++choices_;
    std::array<int, kRanks> hand{};
    for (const Card card : game_->human().hand()) {
      ++hand[rank_index(card.card_rank)];
    }
    std::array<bool, kRanks> laid{};
    for (const Rank rank : game_->human().laid_down()) laid[at(rank)] = true;
    const Position position = position_of(view, model_);
    for (std::size_t r = 0; r < kRanks; ++r) {
      const RankFacts& facts = position.person.ranks[r];
      // Their cards of the rank, in hand or laid down, are a count the
      // model allows; what it calls complete is all four; a refusal
      // stands only while their hand holds none.
      EXPECT_TRUE(facts.may_have(laid[r] ? 4 : hand[r]))
          << "rank " << r << " counts " << int{facts.counts};
      if (facts.complete()) {
        EXPECT_TRUE(laid[r] || hand[r] == 4) << "rank " << r;
      }
      if (facts.lacks() || facts.refused) {
        EXPECT_EQ(hand[r], 0) << "rank " << r;
      }
    }
    const Unseen unseen(position);
    Dice dice(random);
    for (int i = 0; i < 8; ++i) {
      const Deal deal = unseen.deal(dice);
      EXPECT_EQ(deal.deck_size, static_cast<int>(view.deck_size));
      const Counts deck = deck_counts(deal);
      for (std::size_t r = 0; r < kRanks; ++r) {
        const int cards = deal.mine[r] + deal.theirs[r] + deck[r];
        if (position.out_of_play[r]) {
          EXPECT_EQ(deal.theirs[r] + deck[r], 0) << "rank " << r;
        } else if (cards != 4) {
          // All four not in the deal are a set the person laid down.
          EXPECT_EQ(cards, 0) << "rank " << r;
          EXPECT_TRUE(position.person.ranks[r].may_have(4));
        } else {
          EXPECT_TRUE(position.person.ranks[r].may_have(deal.theirs[r]));
        }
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

// Whole seeded games, checked at every turn of the computer: against
// answers at random, and against a person who asks back what the computer
// took, which makes long runs in which nobody draws; every other game at a
// verbose table, where the computer sees the person's sets.
TEST(UnseenCards, AgreeWithTheModelAndTheModelWithTheGame) {
  int choices = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const Game* game = nullptr;
    Random answers(seed);
    std::string last_taken = "0";
    Input in([&](std::span<char> block) -> std::size_t {
      // From the dialogue so far only the computer's last take is read,
      // and only in every third game.
      std::string answer = std::to_string(answers.uniform(0, 13));
      if (seed % 3 == 0 && game != nullptr) answer = last_taken;
      if (answer == "0") answer = std::to_string(answers.uniform(0, 13));
      const std::string line = answer + "\n";
      return line.copy(block.data(), block.size());
    });
    std::ostringstream out;
    Random random(seed);
    struct Noting {
      Checking checking;
      std::string& last_taken;
      void hear(const Ask& ask) {
        if (ask.asker == Side::COMPUTER) {
          last_taken = ask.handed_over > 0
                           ? std::to_string(ask.rank == Rank::ACE
                                                ? 1
                                                : static_cast<int>(ask.rank))
                           : "0";
        }
        checking.hear(ask);
      }
      std::int32_t choose(const ComputerView& view, Random& random) {
        return checking.choose(view, random);
      }
    };
    Game played(Console{in, out}, random,
                Strategy(Noting{Checking(game, choices), last_taken}),
                seed % 2 == 0 ? Verbosity::VERBOSE : Verbosity::PLAIN);
    game = &played;
    for (int cycle = 0; cycle < 200 && !played.deck().empty(); ++cycle) {
      ASSERT_FALSE(played.human_turn());
      played.computer_turn();
    }
  }
  EXPECT_GT(choices, 3000);
}

}  // namespace
}  // namespace fishbowl
