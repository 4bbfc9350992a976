#include "deal.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

namespace fishbowl {

namespace {

// What holding 0 to 4 cards of a rank promises, in sets: hidden from the
// other side, or shown to it (who may then ask for them).  Four are a set
// that waits for the next turn to be laid down.
constexpr std::array<double, 5> kHidden{0, 0.2, 0.5, 0.5, 1};
constexpr std::array<double, 5> kShown{0, 0.2, 0.2, 0.5, 1};

// Returns an index at which `eligible` holds and `counts` is greatest,
// the first from a place chosen at random, or kRanks when `eligible`
// holds nowhere.
template <typename Eligible>
std::size_t most(const Counts& counts, Eligible eligible, Dice& dice) {
  std::size_t best = kRanks;
  std::int8_t best_count = -1;
  const std::size_t start = dice.below(kRanks);
  for (std::size_t i = 0; i < kRanks; ++i) {
    const std::size_t r = (start + i) % kRanks;
    if (eligible(r) && counts[r] > best_count) {
      best = r;
      best_count = counts[r];
    }
  }
  return best;
}

// Lays down the first complete set of `hand`, as a player does at the end
// of a turn; returns whether there was one.
bool lay_down(Counts& hand) {
  for (std::int8_t& count : hand) {
    if (count == 4) {
      count = 0;
      return true;
    }
  }
  return false;
}

}  // namespace

void play_ask(Deal& deal, Side side, int rank) {
  assert(rank < static_cast<int>(kRanks) &&
         (rank >= 0 || (rank == kNoRank && side == Side::PERSON)) &&
         "an ask for no rank of the deck");
  const bool computer = side == Side::COMPUTER;
  Counts& asker = computer ? deal.mine : deal.theirs;
  Counts& asked = computer ? deal.theirs : deal.mine;
  Counts& asker_shown = computer ? deal.their_books : deal.my_books;
  Counts& asked_shown = computer ? deal.my_books : deal.their_books;
  std::int8_t handed = 0;
  if (rank != kNoRank) {
    const auto r = static_cast<std::size_t>(rank);
    handed = asked[r];
    asker[r] = static_cast<std::int8_t>(asker[r] + handed);
    asked[r] = 0;
    asked_shown[r] = 0;
    // The ask shows one card, and what was handed over the other side
    // saw go.
    asker_shown[r] = static_cast<std::int8_t>(
        std::min(3, std::max<int>(asker_shown[r], 1) + handed));
  }
  deal.just_taken = computer && handed > 0 ? rank : -1;
  if (!computer) deal.their_failed = handed == 0 ? rank : -1;
  if (handed == 0 && deal.deck_size > 0) {
    --deal.deck_size;
    ++asker[static_cast<std::size_t>(
        deal.deck[static_cast<std::size_t>(deal.deck_size)])];
  }
  if (lay_down(asker)) {
    deal.score += computer ? 1 : -1;
    // With a set laid down, the other side takes stock of the asker's hand
    // afresh: what it holds none of it is no longer thought to hold.
    for (std::size_t r = 0; r < kRanks; ++r) {
      if (asker[r] == 0) asker_shown[r] = 0;
    }
  }
}

int person_reply(const Deal& d, const Odds& odds, Dice& dice) {
  for (std::size_t r = 0; r < kRanks; ++r) {
    if (d.theirs[r] > 0 && d.their_books[r] > 0 &&
        d.theirs[r] + d.their_books[r] == 4) {
      return static_cast<int>(r);
    }
  }
  if (d.just_taken != -1) {
    if (dice.chance(odds.takes_back)) return d.just_taken;
  } else if (d.their_failed != -1 && dice.chance(odds.asks_again)) {
    return d.their_failed;
  }
  const std::size_t shown = most(
      d.theirs, [&](std::size_t r) { return d.their_books[r] > 0; }, dice);
  if (shown != kRanks) {
    if (dice.chance(odds.asks_shown)) return static_cast<int>(shown);
  } else if (dice.chance(odds.fishes_on_purpose)) {
    return kNoRank;
  }
  const std::size_t held = most(
      d.theirs, [&](std::size_t r) { return d.theirs[r] > 0; }, dice);
  return held == kRanks ? kNoRank : static_cast<int>(held);
}

double worth(const Deal& d) {
  double value = d.score;
  for (std::size_t r = 0; r < kRanks; ++r) {
    const auto promise = [](int count, bool shown) {
      return (shown ? kShown : kHidden)[static_cast<std::size_t>(count)];
    };
    value += promise(d.mine[r], d.their_books[r] > 0) -
             promise(d.theirs[r], d.my_books[r] > 0);
  }
  return value;
}

Deal deal_unseen(const Position& position, const Odds& odds, Dice& dice) {
  const PersonModel& person = position.person;
  Deal d;
  std::array<std::int8_t, 52> pool{};
  int pooled = 0;
  int unseen = 0;
  for (std::size_t r = 0; r < kRanks; ++r) {
    const RankFacts& facts = person.ranks[r];
    d.mine[r] = static_cast<std::int8_t>(position.held[r]);
    d.their_books[r] = static_cast<std::int8_t>(facts.shown);
    if (position.laid_down[r] || facts.laid_down) continue;
    const int left = 4 - position.held[r];
    unseen += left;
    const int certain = std::min<int>(facts.person_holds, left);
    d.theirs[r] = static_cast<std::int8_t>(certain);
    d.my_books[r] = static_cast<std::int8_t>(certain);
    for (int i = certain; i < left; ++i) {
      if (facts.person_lacks) {
        d.deck[static_cast<std::size_t>(d.deck_size++)] =
            static_cast<std::int8_t>(r);
      } else {
        pool[static_cast<std::size_t>(pooled++)] = static_cast<std::int8_t>(r);
      }
    }
  }
  const auto take_from_pool = [&](std::size_t at) {
    ++d.theirs[static_cast<std::size_t>(pool[at])];
    pool[at] = pool[static_cast<std::size_t>(--pooled)];
  };
  int to_deal = unseen - static_cast<int>(position.deck_size) -
                std::accumulate(d.theirs.begin(), d.theirs.end(), 0);
  for (std::size_t r = 0; r < kRanks && to_deal > 0; ++r) {
    if (!person.ranks[r].person_asked || d.theirs[r] != 0 ||
        !dice.chance(odds.asks_for_held)) {
      continue;
    }
    for (std::size_t at = 0; at < static_cast<std::size_t>(pooled); ++at) {
      if (static_cast<std::size_t>(pool[at]) == r) {
        take_from_pool(at);
        --to_deal;
        break;
      }
    }
  }
  for (; to_deal > 0 && pooled > 0; --to_deal) {
    take_from_pool(dice.below(static_cast<std::uint32_t>(pooled)));
  }
  for (int i = 0; i < pooled; ++i) {
    d.deck[static_cast<std::size_t>(d.deck_size++)] =
        pool[static_cast<std::size_t>(i)];
  }
  // A deck larger than the real one holds cards that the person laid down
  // unseen, four of a rank the model took for missing from their hand;
  // what is left over after such sets must be in their hand.
  const int real_size = static_cast<int>(position.deck_size);
  for (std::size_t r = 0; r < kRanks && d.deck_size - real_size >= 4; ++r) {
    std::int8_t* const begin = d.deck.data();
    std::int8_t* const end = begin + d.deck_size;
    if (std::count(begin, end, static_cast<std::int8_t>(r)) == 4) {
      d.deck_size = static_cast<int>(
          std::remove(begin, end, static_cast<std::int8_t>(r)) - begin);
    }
  }
  while (d.deck_size > real_size) {
    const std::size_t card =
        dice.below(static_cast<std::uint32_t>(d.deck_size));
    ++d.theirs[static_cast<std::size_t>(d.deck[card])];
    d.deck[card] = d.deck[static_cast<std::size_t>(--d.deck_size)];
  }
  for (auto i = static_cast<std::size_t>(d.deck_size); i > 1; --i) {
    std::swap(d.deck[i - 1], d.deck[dice.below(static_cast<std::uint32_t>(i))]);
  }
  for (std::int8_t& count : d.theirs) {
    if (count == 4) count = 0;
  }
  // What the person last asked for in vain, they may well ask for again.
  const std::size_t failed = fished_for(person.last);
  if (failed != kRanks) d.their_failed = static_cast<int>(failed);
  return d;
}

}  // namespace fishbowl
