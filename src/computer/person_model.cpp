#include "person_model.hpp"

#include <algorithm>
#include <cassert>

namespace fishbowl {

std::size_t fished_for(const Ask& ask) {
  return ask.asker == Side::PERSON && ask.rank != Rank::None &&
                 ask.handed_over == 0
             ? rank_index(ask.rank)
             : kRanks;
}

void PersonModel::hear(const Ask& ask) {
  if (ask.asker == Side::PERSON) {
    hear_person(ask);
  } else {
    hear_computer(ask);
  }
  runs.quiet = ask.handed_over == 0 ? 0 : runs.quiet + 1;
  before_last = last;
  last = ask;
}

std::size_t PersonModel::just_taken() const {
  return last.asker == Side::COMPUTER && last.handed_over > 0
             ? rank_index(last.rank)
             : kRanks;
}

bool PersonModel::person_just_took() const {
  return last.asker == Side::PERSON && last.handed_over > 0;
}

void PersonModel::count_habits(const Ask& ask) {
  const std::size_t asked =
      ask.rank == Rank::None ? kRanks : rank_index(ask.rank);
  // At the person's ask the last ask was the computer's, and the one
  // before it their own.
  const std::size_t again = fished_for(before_last);
  const bool saw_some =
      std::any_of(ranks.begin(), ranks.end(),
                  [](const RankFacts& facts) { return facts.shown > 0; });
  if (just_taken() != kRanks) {
    habits.takes_back.saw(asked == just_taken());
    return;
  }
  if (again != kRanks) {
    habits.asks_again.saw(asked == again);
    if (asked == again) return;
  }
  if (saw_some) {
    habits.asks_shown.saw(asked != kRanks && ranks[asked].shown > 0);
  } else {
    habits.fishes_on_purpose.saw(asked == kRanks);
  }
}

void PersonModel::hear_person(const Ask& ask) {
  count_habits(ask);
  if (ask.handed_over == 0) {
    if (just_taken() != kRanks) {
      runs.longest_declined = std::max(runs.longest_declined, runs.quiet);
    }
    // Going fishing, the person draws a card unseen, which may be of any
    // rank.
    for (RankFacts& facts : ranks) {
      facts.person_lacks = false;
      facts.refused = false;
    }
  }
  if (ask.rank == Rank::None) return;
  RankFacts& facts = ranks[rank_index(ask.rank)];
  // Whether it was handed over or not, the computer now holds none.
  facts.shown = 0;
  facts.person_asked = true;
  if (ask.handed_over > 0) {
    facts.person_lacks = false;
    facts.refused = false;
  }
  facts.person_holds = static_cast<std::uint8_t>(
      std::min(4, facts.person_holds + ask.handed_over));
  if (facts.person_holds == 4) {
    // Four of a rank in one hand are laid down.
    facts.laid_down = true;
    facts.person_holds = 0;
  }
}

void PersonModel::hear_computer(const Ask& ask) {
  assert(ask.rank != Rank::None && "the computer asked for no rank");
  const std::size_t index = rank_index(ask.rank);
  asked_at[index] = ++computer_asks;
  if (ask.handed_over == 0) {
    runs.longest_ended = std::max(runs.longest_ended, runs.quiet);
  }
  RankFacts& facts = ranks[index];
  if (facts.person_asked) {
    // Cards beyond those they were known to hold were theirs when they
    // asked; none at all, and they asked for a rank they did not hold.
    if (ask.handed_over > facts.person_holds) {
      habits.asks_for_held.saw(true);
    } else if (ask.handed_over == 0 && facts.person_holds == 0) {
      habits.asks_for_held.saw(false);
    }
  }
  // Cards they were known to hold and no longer do made a set.
  if (ask.handed_over == 0 && facts.person_holds > 0) facts.laid_down = true;
  if (ask.handed_over > 0) facts.laid_down = false;
  facts.person_holds = 0;
  facts.person_lacks = true;
  facts.refused = ask.handed_over == 0;
  facts.person_asked = false;
  // The ask shows the person one card of the rank, and what they handed
  // over they know the computer holds too.  Three at most: a fourth would
  // have made a set.
  facts.shown = static_cast<std::uint8_t>(
      std::min(3, std::max<int>(facts.shown, 1) + ask.handed_over));
}

}  // namespace fishbowl
