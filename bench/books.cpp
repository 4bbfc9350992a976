#include "books.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <string_view>

namespace fishbowl::bench {
namespace {

constexpr unsigned kEveryCount = 0b11111;

constexpr unsigned bit(int count) { return 1U << count; }

// Returns the counts `may` becomes when `more` cards of the rank join each
// of them: a count that reaches four is the whole set, and one that would
// pass four was never possible.
unsigned raised(unsigned may, int more) {
  unsigned raised_may = 0;
  for (int count = 0; count < Books::kAllFour; ++count) {
    if ((may & bit(count)) != 0 && count + more <= Books::kAllFour) {
      raised_may |= bit(count + more);
    }
  }
  return raised_may;
}

// Returns the counts of `may` that leave room for the person's `held`
// cards of the rank: none but 0 once the person has laid the rank down.
unsigned limited(unsigned may, int held, bool laid) {
  if (laid) return may & bit(0);
  return may & (bit(Books::kAllFour + 1 - held) - 1);
}

// Returns the fewest cards that `may` leaves in the computer's hand, not
// counting all four: 0 when it may hold none.
int fewest_in_hand(unsigned may) {
  for (int count = 0; count < Books::kAllFour; ++count) {
    if ((may & bit(count)) != 0) return count;
  }
  return 0;
}

}  // namespace

struct Books::Cycle {
  enum class Went { UNSAID, TOOK, FISHED };
  Went person = Went::UNSAID;
  std::int32_t person_asked = 0;  // 0 for the rank nobody holds
  Went computer = Went::UNSAID;
  std::int32_t computer_asked = 0;
  bool computer_draws = false;   // when it fishes: the deck still had a card
  std::int32_t person_drew = 0;  // the rank, where the table showed it
};

Books::Books(Trust trust) : trust_(trust) {}

void Books::read(const Seen& seen) {
  if (!dealt_) {
    dealt_ = true;
    proven_ = knowing_nothing_but(seen.cards, {});
    believed_ = proven_;
    return;
  }
  using Went = Cycle::Went;
  Cycle cycle;
  cycle.person_asked = last_ask_;
  cycle.person_drew = seen.drawn;
  for (const std::string& line : seen.lines) {
    const std::string_view text = line;
    if (text.starts_with(kComputerHas)) {
      cycle.person = Went::TOOK;
    } else if (text.starts_with(kComputerLacks)) {
      cycle.person = Went::FISHED;
    } else if (text.starts_with(kHumanHas)) {
      cycle.computer = Went::TOOK;
      cycle.computer_asked = rank_after(text, kHumanHas);
    } else if (text.starts_with(kHumanLacks)) {
      cycle.computer = Went::FISHED;
      cycle.computer_asked = rank_after(text, kHumanLacks);
    }
  }
  assert(cycle.person != Went::UNSAID && cycle.computer != Went::UNSAID &&
         "a cycle without both asks");
  // The person fishes from a deck that holds a card, or the game is over.
  if (cycle.person == Went::FISHED) --deck_;
  cycle.computer_draws = cycle.computer == Went::FISHED && deck_ > 0;
  if (cycle.computer_draws) --deck_;
  quiet_cycles_ = cycle.person == Went::FISHED || cycle.computer_draws
                      ? 0
                      : quiet_cycles_ + 1;

  assert((!seen.table || seen.table->deck == deck_) && "a deck miscounted");
  for (const std::int32_t n : seen.computer_laid_down) {
    computer_laid_[static_cast<std::size_t>(n)] = true;
  }
  // The sets a table shows; a plain one shows none.
  const auto shown_sets = [&](Cards& cards) {
    return !seen.table || enter_laid_down(cards, computer_laid_,
                                          !seen.computer_laid_down.empty());
  };

  if (!replay(proven_, cycle, Trust::DIALOGUE, seen.cards) ||
      !shown_sets(proven_) || !count_the_computers_side(proven_, deck_)) {
    assert(false && "a cycle that the dialogue says cannot have happened");
    // Books that went wrong start again from what is in sight.
    proven_ = knowing_nothing_but(seen.cards, proven_.laid);
    ++restarts_;
  }
  // A computer that broke the rule is taken at the dialogue's word: where
  // the books fall apart, and where the rule alone says that a rank's four
  // cards are gone, which would stop the person asking for them.
  if (!replay(believed_, cycle, trust_, seen.cards)) believed_ = proven_;
  for (std::size_t n = 1; n <= 13; ++n) {
    if (believed_.may[n] == bit(kAllFour) && !computer_laid_[n]) {
      believed_.may[n] = proven_.may[n];
    }
  }
  if (!shown_sets(believed_) || !count_the_computers_side(believed_, deck_)) {
    believed_ = proven_;
  }
}

Books::Cards Books::knowing_nothing_but(const Counts& hand,
                                        const std::array<bool, 14>& laid) {
  Cards cards{hand, laid, {}};
  for (std::size_t n = 1; n <= 13; ++n) {
    cards.may[n] = limited(kEveryCount, hand[n], laid[n]);
  }
  return cards;
}

bool Books::replay(Cards& cards, const Cycle& cycle, Trust trust,
                   const Counts& shown) {
  const int ways = cycle.person == Cycle::Went::TOOK ? kAllFour : 13;
  Cards merged;
  bool fits = false;
  for (int way = 1; way <= ways; ++way) {
    if (cycle.person == Cycle::Went::FISHED && cycle.person_drew != 0 &&
        way != cycle.person_drew) {
      continue;
    }
    Cards one = cards;
    if (!replay_one(one, cycle, trust, way) || one.hand != shown) continue;
    if (fits) {
      assert(one.laid == merged.laid && "ways that lay down different sets");
      for (std::size_t n = 1; n <= 13; ++n) merged.may[n] |= one.may[n];
    } else {
      merged = one;
      fits = true;
    }
  }
  if (fits) cards = merged;
  return fits;
}

bool Books::replay_one(Cards& cards, const Cycle& cycle, Trust trust, int way) {
  using Went = Cycle::Went;
  Counts& hand = cards.hand;
  // The person's turn: the computer hands over `way` cards of the rank
  // asked, all it has, or the person draws a card of rank `way`.
  if (cycle.person == Went::TOOK) {
    const auto asked = static_cast<std::size_t>(cycle.person_asked);
    if ((cards.may[asked] & bit(way)) == 0) return false;
    hand[asked] += way;
    cards.may[asked] = bit(0);
  } else {
    if (cycle.person_asked != 0) {
      const auto asked = static_cast<std::size_t>(cycle.person_asked);
      cards.may[asked] &= bit(0) | bit(kAllFour);
    }
    ++hand[static_cast<std::size_t>(way)];
  }
  // It lays down one set at most, the ace's first, as the game looks.
  for (std::size_t n = 1; n <= 13; ++n) {
    if (hand[n] >= 4) {
      hand[n] = 0;
      cards.laid[n] = true;
      break;
    }
  }
  // The computer's turn: it takes every card of the rank it asks for, or
  // else draws an unseen card, if the deck holds one.
  const auto asked = static_cast<std::size_t>(cycle.computer_asked);
  // The rule holds where the books leave room for it; an ask that surely
  // broke it shows nothing.
  const unsigned in_hand = bit(1) | bit(2) | bit(3);
  if (trust == Trust::ASKS_SHOW_A_CARD && (cards.may[asked] & in_hand) != 0) {
    cards.may[asked] &= in_hand;
  }
  if (cycle.computer == Went::TOOK) {
    if (hand[asked] == 0) return false;
    cards.may[asked] = raised(cards.may[asked], hand[asked]);
    hand[asked] = 0;
  } else {
    if (hand[asked] != 0) return false;
    if (cycle.computer_draws) {
      for (std::size_t n = 1; n <= 13; ++n) {
        cards.may[n] |= raised(cards.may[n], 1);
      }
    }
  }
  for (std::size_t n = 1; n <= 13; ++n) {
    cards.may[n] = limited(cards.may[n], hand[n], cards.laid[n]);
    if (cards.may[n] == 0) return false;
  }
  return true;
}

bool Books::enter_laid_down(Cards& cards, const std::array<bool, 14>& laid,
                            bool laid_now) {
  for (std::size_t n = 1; n <= 13; ++n) {
    if (laid[n]) {
      cards.may[n] &= bit(kAllFour);
    } else if (!laid_now) {
      cards.may[n] &= ~bit(kAllFour);
    }
    if (cards.may[n] == 0) return false;
  }
  return true;
}

bool Books::count_the_computers_side(Cards& cards, int deck) {
  int sets = 0;
  for (const bool laid : cards.laid) sets += laid ? 1 : 0;
  const int side = 52 - 4 * sets - deck -
                   std::accumulate(cards.hand.begin(), cards.hand.end(), 0);
  // A rank's count must leave the others room to make up the rest.
  for (bool ruled_out = true; ruled_out;) {
    ruled_out = false;
    Counts fewest{};
    Counts most{};
    for (std::size_t n = 1; n <= 13; ++n) {
      for (int count = kAllFour; count >= 0; --count) {
        if ((cards.may[n] & bit(count)) != 0) fewest[n] = count;
      }
      for (int count = 0; count <= kAllFour; ++count) {
        if ((cards.may[n] & bit(count)) != 0) most[n] = count;
      }
    }
    const int all_fewest = std::accumulate(fewest.begin(), fewest.end(), 0);
    const int all_most = std::accumulate(most.begin(), most.end(), 0);
    for (std::size_t n = 1; n <= 13; ++n) {
      for (int count = 0; count <= kAllFour; ++count) {
        if ((cards.may[n] & bit(count)) != 0 &&
            (count + all_fewest - fewest[n] > side ||
             count + all_most - most[n] < side)) {
          cards.may[n] &= ~bit(count);
          ruled_out = true;
        }
      }
      if (cards.may[n] == 0) return false;
    }
  }
  return true;
}

void Books::asked(std::int32_t number) {
  last_ask_ = number >= 1 && number <= 13 ? number : 0;
}

int Books::held(std::int32_t number) const {
  assert(number >= 1 && number <= 13);
  return believed_.hand[static_cast<std::size_t>(number)];
}

bool Books::may_hold(std::int32_t number, int count) const {
  assert(number >= 1 && number <= 13 && count >= 0 && count <= kAllFour);
  return (believed_.may[static_cast<std::size_t>(number)] & bit(count)) != 0;
}

int Books::fewest_held(std::int32_t number) const {
  assert(number >= 1 && number <= 13);
  const auto n = static_cast<std::size_t>(number);
  return std::max(fewest_in_hand(believed_.may[n]),
                  fewest_in_hand(proven_.may[n]));
}

bool Books::lacks(std::int32_t number) const {
  assert(number >= 1 && number <= 13);
  return believed_.may[static_cast<std::size_t>(number)] == bit(0);
}

bool Books::laid_down(std::int32_t number) const {
  assert(number >= 1 && number <= 13);
  return believed_.laid[static_cast<std::size_t>(number)];
}

}  // namespace fishbowl::bench
