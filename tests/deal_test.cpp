// The pieces the smart computer weighs its asks with: its dice, an ask
// played on an imagined deal, the person's imagined reply, and what an ask
// is worth.

#include "computer/deal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "computer/dice.hpp"
#include "computer/reply.hpp"
#include "computer/worth.hpp"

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
  double least = 1;
  double most = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(dice.chance(kNever));
    EXPECT_TRUE(dice.chance(kAlways));
    sometimes += dice.chance(odds_of(0.25)) ? 1 : 0;
    const double fraction = dice.fraction();
    least = std::min(least, fraction);
    most = std::max(most, fraction);
  }
  // A quarter of a thousand, give or take five standard deviations.
  EXPECT_GT(sometimes, 180);
  EXPECT_LT(sometimes, 320);
  EXPECT_GE(least, 0.0);
  EXPECT_LT(most, 1.0);
  EXPECT_GT(most - least, 0.9);
}

// The dice take their seed from two of the generator's draws in a fixed
// order, so that a seeded game chooses alike whatever compiled it.
TEST(Dice, TakeTheSameSeedOnEveryMachine) {
  Random random(7);
  const auto high = static_cast<std::uint64_t>(random.uniform(0, INT32_MAX));
  const auto low = static_cast<std::uint64_t>(random.uniform(0, INT32_MAX));
  // splitmix64's first number from that state, by its published steps.
  std::uint64_t z = (high << 32U | low) + 0x9e3779b97f4a7c15U;
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
  z ^= z >> 31U;
  Random same(7);
  Dice dice(same);
  EXPECT_EQ(dice.below(1U << 31U), static_cast<std::uint32_t>(z >> 33U));
}

// An ask played on a deal, and what must follow from it.
TEST(ImaginedDeal, PlaysAnAskAsTheGameDoes) {
  // The computer takes the person's two sevens to its one.
  Deal took;
  took.mine[at(Rank::SEVEN)] = 1;
  took.theirs[at(Rank::SEVEN)] = 2;
  took.deck[0] = static_cast<std::int8_t>(at(Rank::TWO));
  took.deck_size = 1;
  play_ask(took, Side::COMPUTER, at(Rank::SEVEN));
  EXPECT_EQ(took.mine[at(Rank::SEVEN)], 3);
  EXPECT_EQ(took.theirs[at(Rank::SEVEN)], 0);
  // The person saw two go, and the ask shows a third.
  EXPECT_EQ(took.their_books[at(Rank::SEVEN)], 3);
  EXPECT_EQ(took.just_taken, at(Rank::SEVEN));
  EXPECT_EQ(took.deck_size, 1);

  // The person asks for nines in vain and draws the two; the computer's
  // sevens are no longer just taken.
  play_ask(took, Side::PERSON, at(Rank::NINE));
  EXPECT_EQ(took.theirs[at(Rank::TWO)], 1);
  EXPECT_EQ(took.deck_size, 0);
  EXPECT_EQ(took.just_taken, kNoRank);

  // With the deck empty, a vain ask draws nothing, and takes nothing the
  // person could ask back.
  const Counts hand_before = took.mine;
  play_ask(took, Side::COMPUTER, at(Rank::KING));
  EXPECT_EQ(took.mine, hand_before);
  EXPECT_EQ(took.deck_size, 0);
  EXPECT_EQ(took.their_books[at(Rank::KING)], 1);
  EXPECT_EQ(took.just_taken, kNoRank);

  // The fourth seven completes a set: laid down, and the person no longer
  // thinks the computer holds any, nor kings, of which it holds none.
  took.theirs[at(Rank::SEVEN)] = 1;
  play_ask(took, Side::COMPUTER, at(Rank::SEVEN));
  EXPECT_EQ(took.mine[at(Rank::SEVEN)], 0);
  EXPECT_EQ(took.their_books[at(Rank::SEVEN)], 0);
  EXPECT_EQ(took.their_books[at(Rank::KING)], 0);

  // The person takes the computer's kings: it is seen to hold none.
  took.mine[at(Rank::KING)] = 1;
  took.their_books[at(Rank::KING)] = 1;
  play_ask(took, Side::PERSON, at(Rank::KING));
  EXPECT_EQ(took.theirs[at(Rank::KING)], 1);
  EXPECT_EQ(took.their_books[at(Rank::KING)], 0);

  // The person asks for no rank and draws the fourth five, and a second
  // complete rank waits: one set a turn, the first in rank order.
  Deal fished;
  fished.theirs[at(Rank::FIVE)] = 3;
  fished.theirs[at(Rank::ACE)] = 4;
  fished.deck[0] = static_cast<std::int8_t>(at(Rank::FIVE));
  fished.deck_size = 1;
  play_ask(fished, Side::PERSON, kNoRank);
  EXPECT_EQ(fished.theirs[at(Rank::ACE)], 0);
  EXPECT_EQ(fished.theirs[at(Rank::FIVE)], 4);
}

// What the person is imagined to ask, habit by habit, in order.
TEST(ImaginedDeal, ImaginesThePersonsReplyByTheirHabits) {
  struct Row {
    const char* situation;
    Deal deal;
    std::uint32_t takes_back, asks_shown;
    std::size_t reply;
  };
  Deal base;
  base.theirs[at(Rank::KING)] = 3;  // the rank they hold most of
  base.theirs[at(Rank::NINE)] = 1;
  Deal taken = base;
  taken.just_taken = at(Rank::SEVEN);
  taken.their_books[at(Rank::SEVEN)] = 2;
  taken.their_books[at(Rank::TWO)] = 1;  // seen, and one of theirs
  taken.theirs[at(Rank::TWO)] = 1;
  Deal shown = base;
  shown.their_books[at(Rank::NINE)] = 1;
  Deal certain = taken;
  certain.their_books[at(Rank::NINE)] = 3;
  Deal aces = base;  // the first rank, named 1
  aces.theirs[at(Rank::ACE)] = 2;
  aces.their_books[at(Rank::ACE)] = 2;
  Deal single;
  single.theirs[at(Rank::FIVE)] = 1;
  const Row rows[] = {
      {"what the computer just took, asked back", taken, kAlways, kNever,
       at(Rank::SEVEN)},
      {"what the computer just took, let go: of what it showed, the rank "
       "held most",
       taken, kNever, kAlways, at(Rank::TWO)},
      {"a rank seen with the computer", shown, kNever, kAlways, at(Rank::NINE)},
      {"the rank held most", shown, kNever, kNever, at(Rank::KING)},
      {"a set they know they can complete comes before all", certain, kAlways,
       kAlways, at(Rank::NINE)},
      {"so do aces, though they hold more kings", aces, kNever, kNever,
       at(Rank::ACE)},
      {"a hand of one card asks for its rank", single, kNever, kNever,
       at(Rank::FIVE)},
      {"an empty hand asks for no rank", Deal{}, kNever, kNever, kNoRank},
  };
  for (const Row& row : rows) {
    Odds odds(Habits{});
    odds.takes_back = row.takes_back;
    odds.asks_shown = row.asks_shown;
    Random random(2);
    Dice dice(random);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(person_reply(row.deal, odds, dice), row.reply) << row.situation;
    }
  }
}

// An outlook on a person who never takes back nor asks for what they saw,
// or always does, and otherwise fishes with no rank, at the tempo `tempo`.
Outlook outlook_on(bool always, double tempo) {
  Outlook outlook{Position{}};
  outlook.takes_back = always ? 1 : 0;
  outlook.asks_shown = always ? 1 : 0;
  outlook.asks_own = 0;
  outlook.odds.takes_back = always ? kAlways : kNever;
  outlook.odds.asks_shown = always ? kAlways : kNever;
  outlook.tempo = tempo;
  return outlook;
}

// What one ask is worth on one deal, case by case.
TEST(ImaginedDeal, WeighsAnAskByWhatComesOfIt) {
  Random random(3);
  Dice dice(random);
  Deal deal;
  deal.mine[at(Rank::SEVEN)] = 3;
  deal.theirs[at(Rank::SEVEN)] = 1;  // the fourth
  deal.mine[at(Rank::TWO)] = 2;
  deal.theirs[at(Rank::NINE)] = 2;
  deal.theirs[at(Rank::KING)] = 1;
  deal.mine[at(Rank::KING)] = 1;
  deal.theirs[at(Rank::JACK)] = 3;  // what they hold most, and ask for
  deal.deck[0] = static_cast<std::int8_t>(at(Rank::QUEEN));
  deal.deck_size = 1;
  const Outlook lenient = outlook_on(false, 0.1);
  const Outlook keen = outlook_on(true, 0.1);

  // A set made is a set, whoever the person is.
  const Outcome set = weigh_ask(deal, at(Rank::SEVEN), keen, dice);
  EXPECT_GE(set.worth, 0.9);
  EXPECT_EQ(set.pass, 0);

  // Fishing with the twos shows them to a person who asks for what they
  // see; fishing with the fours, which it lacks, shows nothing true.
  const double twos = weigh_ask(deal, at(Rank::TWO), lenient, dice).worth;
  const double twos_seen = weigh_ask(deal, at(Rank::TWO), keen, dice).worth;
  const double fours = weigh_ask(deal, at(Rank::FOUR), keen, dice).worth;
  EXPECT_GT(twos, twos_seen);
  EXPECT_GT(fours, twos_seen);
  EXPECT_GT(fours, 0);

  // Nines, which the computer holds none of: kept from a lenient person;
  // straight back with one who always takes back, a pass where it knew
  // they held two, and where it could not tell, the count learned.
  Outlook keen_knows = keen;
  keen_knows.count_unclear[at(Rank::NINE)] = false;
  const Outcome nines_kept = weigh_ask(deal, at(Rank::NINE), lenient, dice);
  const Outcome nines_back = weigh_ask(deal, at(Rank::NINE), keen_knows, dice);
  const Outcome nines_learned = weigh_ask(deal, at(Rank::NINE), keen, dice);
  EXPECT_EQ(nines_kept.pass, 0);
  EXPECT_GT(nines_kept.worth, 0);
  EXPECT_EQ(nines_back.pass, 1);
  EXPECT_EQ(nines_learned.pass, 0);
  EXPECT_GT(nines_learned.worth, 0);

  // Kings: one taken to the computer's one, kept, or lost with its own.
  const double kings_kept =
      weigh_ask(deal, at(Rank::KING), lenient, dice).worth;
  const double kings_back = weigh_ask(deal, at(Rank::KING), keen, dice).worth;
  EXPECT_GT(kings_kept, 0);
  EXPECT_LT(kings_back, 0);
  // The tempo counts against an ask that draws nothing, not against one
  // that makes a set.
  EXPECT_LT(weigh_ask(deal, at(Rank::KING), outlook_on(false, 0.3), dice).worth,
            kings_kept);
  EXPECT_DOUBLE_EQ(
      weigh_ask(deal, at(Rank::SEVEN), outlook_on(false, 0.3), dice).worth,
      weigh_ask(deal, at(Rank::SEVEN), outlook_on(false, 0), dice).worth);

  // The person's likely reply, the jacks they hold most of, would take
  // the computer's one jack: fishing costs that much more with it held.
  Deal plain;
  plain.theirs[at(Rank::JACK)] = 2;
  plain.theirs[at(Rank::KING)] = 1;
  plain.deck[0] = static_cast<std::int8_t>(at(Rank::QUEEN));
  plain.deck_size = 1;
  Deal one_jack = plain;
  one_jack.mine[at(Rank::JACK)] = 1;
  EXPECT_LT(weigh_ask(one_jack, at(Rank::FOUR), lenient, dice).worth,
            weigh_ask(plain, at(Rank::FOUR), lenient, dice).worth);
}

// A person who asks for ranks of their own choosing finds the computer's
// cards in the ranks they hold too: the more they do, the less an ask
// that leaves such cards hidden is worth, and asking for them, which
// settles them, gains by as much as the others lose.  Aces, the first
// rank, make sure that no rank is passed over.
TEST(ImaginedDeal, WeighsWhatThePersonsOwnAsksWouldFind) {
  Random random(4);
  Dice dice(random);
  Deal deal;
  deal.mine[at(Rank::ACE)] = 2;
  deal.theirs[at(Rank::ACE)] = 1;  // one of the other two
  deal.theirs[at(Rank::FIVE)] = 2;
  deal.mine[at(Rank::SIX)] = 1;  // a rank the person lacks
  deal.deck[0] = static_cast<std::int8_t>(at(Rank::TEN));
  deal.deck_size = 1;
  Outlook hunter = outlook_on(false, 0);
  hunter.asks_own = 1;
  const Outlook none = outlook_on(false, 0);
  const auto worth = [&dice](const Deal& on, const Outlook& outlook,
                             Rank rank) {
    Dice same = dice;
    return weigh_ask(on, at(rank), outlook, same).worth;
  };
  // Fishing with fours leaves the aces hidden where the person holds one,
  // and the person asks for one of their two ranks: half the time aces,
  // and takes its two, half a set each.
  EXPECT_DOUBLE_EQ(
      worth(deal, none, Rank::FOUR) - worth(deal, hunter, Rank::FOUR), 0.5);
  // Taking their ace shows all three: nothing is left for their own asks
  // to find, so the aces cost nothing more against a hunter.
  EXPECT_DOUBLE_EQ(worth(deal, hunter, Rank::ACE),
                   worth(deal, none, Rank::ACE));
  // Its six, a rank they lack, is no more at risk than before: fishing
  // with it loses as much against the hunter as fishing with fours.
  EXPECT_DOUBLE_EQ(
      worth(deal, none, Rank::FOUR) - worth(deal, hunter, Rank::FOUR),
      worth(deal, none, Rank::SIX) - worth(deal, hunter, Rank::SIX));
  // Once the person has seen the computer hold aces, their ask for them
  // would be for what they see, the reply's part, not their own.
  Deal seen = deal;
  seen.their_books[at(Rank::ACE)] = 1;
  EXPECT_DOUBLE_EQ(worth(seen, hunter, Rank::FOUR),
                   worth(seen, none, Rank::FOUR));
  // Where they hold the other two aces, their ask would complete the set
  // with the computer's two: that set is lost too.
  Deal both = deal;
  both.theirs[at(Rank::ACE)] = 2;
  EXPECT_DOUBLE_EQ(
      worth(both, none, Rank::FOUR) - worth(both, hunter, Rank::FOUR), 1);
  // And where those two are all they hold, the set takes their last cards:
  // nothing is left for their asks to find, and it is one set, against
  // anyone.
  Deal last;
  last.mine[at(Rank::ACE)] = 2;
  last.theirs[at(Rank::ACE)] = 2;
  EXPECT_DOUBLE_EQ(worth(last, hunter, Rank::ACE), 1);
  EXPECT_DOUBLE_EQ(worth(last, none, Rank::ACE), 1);
}

// A take the person takes straight back learns a count only where the
// asks leave more than one, from the first rank to the last.
TEST(ImaginedDeal, LearnsOnlyACountItCannotTell) {
  Position position;
  for (int i = 0; i < 200; ++i) position.person.habits.takes_back.saw(true);
  position.person.ranks[at(Rank::ACE)].counts = 0b00110;   // one or two
  position.person.ranks[at(Rank::KING)].counts = 0b00110;  // one or two
  position.person.ranks[at(Rank::NINE)].counts = 0b00100;  // exactly two
  const Outlook outlook(position);
  Deal deal;
  deal.theirs[at(Rank::ACE)] = 1;
  deal.theirs[at(Rank::KING)] = 2;
  deal.theirs[at(Rank::NINE)] = 2;
  Random random(5);
  Dice dice(random);
  EXPECT_EQ(weigh_ask(deal, at(Rank::ACE), outlook, dice).pass, 0);
  EXPECT_EQ(weigh_ask(deal, at(Rank::KING), outlook, dice).pass, 0);
  EXPECT_GT(weigh_ask(deal, at(Rank::NINE), outlook, dice).pass, 0.99);
}

// The tempo grows as the game falls behind the cards it should draw, and
// keeps growing, more slowly, however far it falls behind, so that in the
// end it outweighs any run of takes.
TEST(ImaginedDeal, TheTempoGrowsWhileNobodyDraws) {
  Pace pace;
  const double even = tempo_cost(pace, false);
  EXPECT_GT(even, 0);
  // Thirteen cards drawn in ten rounds keep a plain game's pace; a
  // verbose table, where the computer cannot fish with its own sets, asks
  // more.
  pace.rounds.add(10);
  pace.draws.add(13);
  EXPECT_DOUBLE_EQ(tempo_cost(pace, false), even);
  EXPECT_GT(tempo_cost(pace, true), even);
  pace.rounds.add(4);
  const double behind = tempo_cost(pace, false);
  EXPECT_GT(behind, even);
  pace.rounds.add(100);
  const double far_behind = tempo_cost(pace, false);
  pace.rounds.add(100);
  const double further = tempo_cost(pace, false);
  EXPECT_GT(far_behind, behind);
  EXPECT_GT(further, far_behind);
  EXPECT_LT(further - far_behind, (behind - even) / 4 * 100);
  pace.rounds.add(UINT32_MAX);
  EXPECT_GT(tempo_cost(pace, false), 1000);
}

}  // namespace
}  // namespace fishbowl
