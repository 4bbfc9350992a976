#include "computer/person_model.hpp"

#include <algorithm>
#include <cassert>

namespace fishbowl {

namespace {

constexpr std::uint8_t kAnyCount = 0b11111;
constexpr std::uint8_t kNone = 0b00001;
constexpr std::uint8_t kSet = 0b10000;

}  // namespace

bool RankFacts::may_have(int count) const {
  assert(count >= 0 && count <= 4 && "a count of one rank's cards");
  return (counts >> static_cast<unsigned>(count) & 1U) != 0;
}

int RankFacts::at_least() const {
  int count = 0;
  while (count < 4 && !may_have(count)) ++count;
  return count;
}

void PersonModel::hear(const Ask& ask) {
  assert(ask.handed_over <= 4 && "more cards handed over than a rank has");
  if (ask.asker == Side::PERSON) {
    pace.rounds.add();
    hear_person(ask);
  } else {
    hear_computer(ask);
  }
  if (ask.handed_over == 0) pace.draws.add();
  before_last = last;
  last = ask;
}

void PersonModel::saw_laid_down(Rank rank) {
  RankFacts& facts = ranks[rank_index(rank)];
  facts = RankFacts{};
  facts.counts = kSet;
}

std::size_t PersonModel::just_taken() const {
  return last.asker == Side::COMPUTER && last.handed_over > 0
             ? rank_index(last.rank)
             : kNoRank;
}

std::size_t PersonModel::just_refused() const {
  const Ask& mine = last.asker == Side::COMPUTER ? last : before_last;
  if (mine.asker != Side::COMPUTER || mine.handed_over > 0) return kNoRank;
  const std::size_t index = rank_index(mine.rank);
  return ranks[index].refused ? index : kNoRank;
}

void PersonModel::count_habits(const Ask& ask) {
  const std::size_t asked =
      ask.rank == Rank::None ? kNoRank : rank_index(ask.rank);
  if (const std::size_t taken = just_taken(); taken != kNoRank) {
    habits.takes_back.saw(asked == taken);
    if (asked == taken) return;
  }
  const bool saw_some =
      std::any_of(ranks.begin(), ranks.end(),
                  [](const RankFacts& facts) { return facts.shown > 0; });
  const bool shown = asked != kNoRank && ranks[asked].shown > 0;
  if (saw_some) {
    habits.asks_shown.saw(shown);
    if (shown) return;
  }
  habits.asks_own.saw(asked != kNoRank);
}

void PersonModel::hear_person(const Ask& ask) {
  count_habits(ask);
  if (ask.handed_over == 0) {
    // Going fishing, the person draws a card unseen, of any rank: each
    // count may have grown by one, and a set stays a set.
    for (RankFacts& facts : ranks) {
      facts.counts = static_cast<std::uint8_t>(
          facts.counts | ((facts.counts << 1U) & kAnyCount));
      facts.refused = false;
    }
  }
  if (ask.rank == Rank::None) return;
  RankFacts& facts = ranks[rank_index(ask.rank)];
  // Whether it was handed over or not, the computer now holds none.
  facts.shown = 0;
  facts.asked = true;
  if (ask.handed_over > 0) {
    // They held fewer than a set, and now hold as many more as they took.
    facts.counts = static_cast<std::uint8_t>(
        ((facts.counts & ~kSet & kAnyCount) << ask.handed_over) & kAnyCount);
    facts.refused = false;
  }
}

void PersonModel::hear_computer(const Ask& ask) {
  assert(ask.rank != Rank::None && "the computer asked for no rank");
  RankFacts& facts = ranks[rank_index(ask.rank)];
  if (facts.asked) {
    // Cards beyond those they were known to have were theirs when they
    // asked; none at all, and they asked for a rank they did not hold.
    const int known = facts.at_least();
    if (ask.handed_over > known) {
      habits.asks_for_held.saw(true);
    } else if (ask.handed_over == 0 && known == 0) {
      habits.asks_for_held.saw(false);
    }
  }
  // What they handed over was their whole hand of the rank, and so no
  // set; with nothing handed over, they have none of it, or all four laid
  // down.
  const std::uint8_t counts =
      ask.handed_over > 0
          ? kNone
          : static_cast<std::uint8_t>(facts.counts & (kNone | kSet));
  // The ask shows the person one card of the rank, and what they handed
  // over they know the computer holds too: four, and they can tell it made
  // a set.
  const auto shown = static_cast<std::uint8_t>(
      std::min(4, std::max<int>(facts.shown, 1) + ask.handed_over));
  facts = RankFacts{};
  facts.counts = counts;
  facts.refused = ask.handed_over == 0 && (counts & kNone) != 0;
  facts.shown = shown;
}

}  // namespace fishbowl
