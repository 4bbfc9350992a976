#include "computer/unseen.hpp"

#include <algorithm>
#include <cassert>

namespace fishbowl {

namespace {

// The ways to choose k of n cards, for n up to four.
constexpr int kChoose[5][5] = {{1, 0, 0, 0, 0},
                               {1, 1, 0, 0, 0},
                               {1, 2, 1, 0, 0},
                               {1, 3, 3, 1, 0},
                               {1, 4, 6, 4, 1}};

}  // namespace

Unseen::Unseen(const Position& position) {
  const PersonModel& person = position.person;
  // Asked for, a rank is in their hand as often as this person's asks
  // have been for ranks they held.
  const double held = person.habits.asks_for_held.rate();
  int unseen_total = 0;
  for (std::size_t r = 0; r < kRanks; ++r) {
    const RankFacts& facts = person.ranks[r];
    at_least_[r] = facts.at_least();
    known_.mine[r] = static_cast<std::int8_t>(position.held[r]);
    known_.their_books[r] =
        static_cast<std::int8_t>(std::min<int>(3, facts.shown));
    if (position.out_of_play[r]) {
      weight_[r][0] = 1;  // nothing of it to deal
      continue;
    }
    const int left = 4 - position.held[r];
    unseen_[r] = left;
    unseen_total += left;
    // The cards they certainly hold (taken from the computer) are theirs
    // in every way; only the others were dealt or drawn by chance.
    const int sure = std::min(at_least_[r], left);
    for (int c = sure; c <= left; ++c) {
      if (!facts.may_have(c)) continue;
      double w = kChoose[left - sure][c - sure];
      if (facts.asked) w *= c > 0 ? held : 1 - held;
      weight_[r][static_cast<std::size_t>(c)] = w;
    }
  }
  person_cards_ = unseen_total - static_cast<int>(position.deck_size);
  ways_[kRanks][0] = 1;
  for (std::size_t r = kRanks; r-- > 0;) {
    for (std::size_t t = 0; t < ways_[r].size(); ++t) {
      for (std::size_t c = 0; c <= 4 && c <= t; ++c) {
        ways_[r][t] += weight_[r][c] * ways_[r + 1][t - c];
      }
    }
  }
  fits_ = person_cards_ >= 0 && person_cards_ <= 52 &&
          ways_[0][static_cast<std::size_t>(person_cards_)] > 0;
  // The model claims only what the asks prove, so the real cards are one
  // of the ways; none fits only if the game broke its own rules or was
  // dealt from fewer than 52 cards.
  assert(fits_ && "no way of the unseen cards fits what the asks showed");
}

Deal Unseen::deal(Dice& dice) const {
  Deal d = known_;
  auto need = static_cast<std::size_t>(std::max(0, person_cards_));
  for (std::size_t r = 0; r < kRanks; ++r) {
    if (unseen_[r] == 0) continue;
    std::size_t c = 0;
    if (!fits_) {
      // Should the asks ever be misread, the person gets what they surely
      // have, and the deck the rest.
      c = static_cast<std::size_t>(std::min(unseen_[r], at_least_[r]));
    } else {
      // A count drawn with its weight times the ways the later ranks make
      // up the rest.
      double pick = dice.fraction() * ways_[r][need];
      for (; c < 4 && c < need; ++c) {
        const double w = weight_[r][c] * ways_[r + 1][need - c];
        if (pick < w) break;
        pick -= w;
      }
      while (c > 0 && weight_[r][c] * ways_[r + 1][need - c] == 0) --c;
    }
    need -= std::min(need, c);
    // All four are a set the person has laid down.
    d.theirs[r] = static_cast<std::int8_t>(c == 4 ? 0 : c);
    for (auto i = static_cast<int>(c); i < unseen_[r]; ++i) {
      d.deck[static_cast<std::size_t>(d.deck_size++)] =
          static_cast<std::int8_t>(r);
    }
  }
  // Only the top card is drawn at random: the rest lie in rank order, as
  // a deal is played no further than the ask and the reply.
  if (d.deck_size > 1) {
    std::swap(d.deck[static_cast<std::size_t>(d.deck_size - 1)],
              d.deck[dice.below(static_cast<std::uint32_t>(d.deck_size))]);
  }
  return d;
}

}  // namespace fishbowl
