/*
 * Builds the persons and the computers that can be matched in a game, each as a name with a
 * callable that makes the player. Most of the logic serves the computer that looks into the
 * person's hand. It passes the asks it hears to two small memories, one of its last refused ask
 * and one of the cards the person has watched it gather. To choose, it weighs the ranks by the two
 * real hands and what those memories hold. The memories know only what they are told, so asks must
 * be heard in the order they were made, before the choice that follows.
 */
#include "family.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "held_out.hpp"
#include "persons.hpp"

namespace fishbowl::bench {

std::vector<Entrant> family() {
  // The callable is stored, not run, so listing the family creates no person.
  const auto tuning = [](std::string name, std::function<Person()> make) {
    return Entrant{std::move(name), false, std::move(make)};
  };
  const auto held_out = [](std::string name, std::function<Person()> make) {
    return Entrant{std::move(name), true, std::move(make)};
  };
  // A maker that can also take arguments is wrapped in a lambda, even where it is called with
  // none: its bare name does not convert to std::function<Person()>.
  return {
      tuning("random asks", random_person),
      tuning("the rank held most", [] { return most_person(); }),
      tuning("the rank held most, random ties",
             [] { return most_person(Ties::RANDOM); }),
      tuning("the rank held fewest", [] { return fewest_person(); }),
      tuning("the rank held fewest, random ties",
             [] { return fewest_person(Ties::RANDOM); }),
      tuning("asks back what was taken", ask_back_person),
      tuning("remembers the computer's ranks", remembering_person),
      tuning("asks back, else the rank held most",
             [] { return ask_back_most_person(); }),
      tuning("asks back, else the rank held most, random ties",
             [] { return ask_back_most_person(Ties::RANDOM); }),
      tuning("asks back, else the rank held fewest",
             [] { return ask_back_fewest_person(); }),
      tuning("asks back, else the rank held fewest, random ties",
             [] { return ask_back_fewest_person(Ties::RANDOM); }),
      tuning("human-like", [] { return human_like_person(); }),
      tuning("human-like, random ties",
             [] { return human_like_person(Ties::RANDOM); }),
      tuning("expert", [] { return expert_person(); }),
      tuning("expert, breaks after 3 quiet cycles",
             [] { return expert_person(3); }),
      tuning("expert, breaks after 10 quiet cycles",
             [] { return expert_person(10); }),
      tuning("expert, breaks after 20 quiet cycles",
             [] { return expert_person(20); }),
      tuning("expert, breaks after 80 quiet cycles",
             [] { return expert_person(80); }),
      tuning("expert, never breaks",
             [] { return expert_person(kNeverBreaks); }),
      tuning("expert, fishes with the rank held most, breaks after 30 quiet "
             "cycles",
             [] { return expert_person(30, Bait::MOST_HELD); }),
      tuning("expert, fishes with a rank held at random, breaks after 3 "
             "quiet cycles",
             [] { return expert_person(3, Bait::ANY_HELD); }),
      tuning("expert, fishes with a rank held at random, breaks after 12 "
             "quiet cycles",
             [] { return expert_person(12, Bait::ANY_HELD); }),
      tuning("expert, fishes with a rank held at random, never breaks",
             [] { return expert_person(kNeverBreaks, Bait::ANY_HELD); }),
      tuning("expert, fishes with the rank held fewest, breaks after 60 "
             "quiet cycles",
             [] { return expert_person(60, Bait::FEWEST_HELD); }),
      tuning("expert, patience drawn each game from 1 to 50 cycles",
             [] {
               return expert_person(Patience{1, 50});
             }),
      tuning("expert, fishes with the rank held most, patience drawn each "
             "game from 6 to 100 cycles",
             [] {
               return expert_person(Patience{6, 100}, Bait::MOST_HELD);
             }),
      tuning("weighs its asks on imagined deals",
             [] { return monte_carlo_person(); }),
      tuning("weighs its asks on imagined deals, breaks after 2 quiet cycles",
             [] { return monte_carlo_person(2); }),
      tuning("weighs its asks on imagined deals, breaks after 10 quiet "
             "cycles",
             [] { return monte_carlo_person(10); }),
      held_out("held out: counts cards, asks its most-held", counting_person),
      held_out("held out: bluffs with ranks it lacks", bluffing_person),
      held_out("held out: patience drawn each game", moody_person),
      held_out("held out: asks back some of the time",
               [] { return sometimes_asks_back_person(); }),
      held_out("held out: asks again for what it was refused",
               [] { return stubborn_person(); }),
  };
}

// The computer's own ask replaces whatever stood before: a refused one is remembered with the draw
// flag cleared, a successful one leaves no refusal.
void Refusal::hear(const Ask& ask) {
  if (ask.asker == Side::COMPUTER) {
    rank_ = ask.handed_over == 0 ? ask.rank : Rank::None;
    person_drew_ = false;
  } else if (ask.handed_over == 0) {
    // Holds whatever rank the person asked for, since the card drawn may be of the refused rank.
    // The refusal itself stands; the flag lets a caller treat the rank as open again.
    person_drew_ = true;
  } else if (ask.rank == rank_) {
    // They took the computer's cards of that rank, so it may take them
    // back: no longer an ask they have refused.
    rank_ = Rank::None;
  }
}

void Sight::hear(const Ask& ask) {
  if (ask.rank == Rank::None) return;
  int& seen = seen_[rank_index(ask.rank)];
  // An ask shows one card at least, and cards handed over add to it: asking with two handed over
  // gives 1 + 2 = 3, and a later ask that brings one more gives 4. The person's ask resets the
  // count, as the computer then either gave up its cards of the rank or had none.
  seen = ask.asker == Side::COMPUTER ? std::max(seen, 1) + ask.handed_over : 0;
}

bool Sight::out_of_play(const ComputerView& view, Rank rank) const {
  const auto holds = [rank](std::span<const Rank> ranks) {
    return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
  };
  if (holds(view.person_laid_down)) return true;
  // The computer's own set counts only if the person can know of it, from the table or by having
  // seen four cards; otherwise the rank still passes for one in play.
  return holds(view.laid_down) &&
         (view.sets_shown || seen_[rank_index(rank)] >= 4);
}

namespace {

// A hand's cards of each rank, by the rank's number.
std::array<int, 14> counted(const std::vector<Card>& hand) {
  // Slot 0 stays empty, so that rank numbers 1 to 13 index the array directly.
  std::array<int, 14> held{};
  for (const Card card : hand) ++held[rank_index(card.card_rank) + 1];
  return held;
}

bool holds(std::span<const Rank> ranks, Rank rank) {
  return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}

// The yardstick; see computers().
class Seeing {
 public:
  // Keeps a reference, so the PersonHand must outlive this object. Its player pointer is followed
  // only in choose() and may be filled in after construction, once the cards are dealt.
  explicit Seeing(const PersonHand& person) : person_(person) {}

  void hear(const Ask& ask) {
    refusal_.hear(ask);
    sight_.hear(ask);
  }

  std::int32_t choose(const ComputerView& view, Random& random) const {
    const std::array<int, 14> theirs = counted((*person_).hand());
    const std::array<int, 14> mine = counted(view.hand);
    Wants wants{};
    for (std::int32_t n = 1; n <= 13; ++n) {
      const Rank rank = number_to_rank(n);
      // The person's sets it sees; its own it may fish with where the
      // person cannot tell them, which shows nothing true.
      if (sight_.out_of_play(view, rank) ||
          holds((*person_).laid_down(), rank)) {
        continue;
      }
      const auto at = static_cast<std::size_t>(n);
      const bool refused = rank == refusal_.rank() && !refusal_.person_drew();
      // Wants is indexed from 0, rank numbers from 1.
      int& wanted = wants[at - 1];
      // Out of play, 0; a repeat of the refused ask only where nothing
      // else is in play.
      if (mine[at] > 0 && mine[at] + theirs[at] == 4) {
        // Three cards here and one there make 3 + 1 = 4, so this ask brings in the last card.
        wanted = 6;
      } else if (theirs[at] == 0) {
        // A sure miss, made to draw a card. Its own set that the person cannot know of has no
        // cards in either hand, so it lands here with 4.
        wanted = refused ? 1 : mine[at] > 0 ? 5 : 4;
      } else if (mine[at] == 0) {
        wanted = 3;
      } else {
        // Both sides hold some but not all four, say one and two: success would gather three cards
        // in view of the person, who could ask for them all, its own included.
        wanted = 2;
      }
    }
    // Once every set is down, as at the last turn of some games, a rank
    // whose set the table has not shown is the least foolish ask.
    if (*std::max_element(wants.begin(), wants.end()) == 0) {
      // The loop above also skips sets of the person's that the table has not shown; here only
      // what both sides can see rules a rank out. The bool becomes a weight of 1 or 0.
      for (std::size_t at = 0; at < kRanks; ++at) {
        wants[at] = !sight_.out_of_play(view, rank_at(at));
      }
    }
    return most_wanted(wants, random);
  }

 private:
  const PersonHand& person_;
  Refusal refusal_;
  Sight sight_;
};

}  // namespace

std::vector<Opponent> computers() {
  // The first two ignore the person's side they are given; only the last keeps hold of it.
  return {
      {kRandomComputer, [](const PersonHand&) { return random_strategy(); }},
      {kSmartComputer, [](const PersonHand&) { return smart_strategy(); }},
      {"sees the person's hand",
       [](const PersonHand& person) { return Strategy(Seeing(person)); }},
  };
}

}  // namespace fishbowl::bench
