#include "smart_computer.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

#include "deal.hpp"
#include "dice.hpp"

namespace fishbowl {

namespace {

// Each number below was measured, not argued: by play against a family of
// scripted persons (bench/opponents), on games apart from those reported.

// How many deals of the unseen cards each ask is weighed on.
constexpr int kDeals = 64;

// How many asks without a draw the computer lets pass before it ends the
// first run of take-backs: more than a careful person waits (forty
// cycles), since whoever goes fishing first leaves the contested cards
// with the other side.  Later runs go on for as long as this person has
// ever let one go on, and a little more.
constexpr std::uint32_t kFirstPatience = 100;
constexpr std::uint32_t kMorePatience = 10;

// However little patience a person earns, a run this long is a stall: the
// computer then goes fishing on purpose, for with no card drawn the deck
// never empties.
constexpr std::uint32_t kStall = 10;

// A game in which the computer has asked this often has gone on far longer
// than any in which players draw: the computer waits no more, so that it
// is never why a game does not end.
constexpr std::uint32_t kLongGame = 700;

using Ranks = std::array<bool, kRanks>;

// Returns the ranks the computer may ask for: any but those the person has
// said they lack since they last drew, which would only show again what
// the computer wants; or, to end a stall, any but the one it has just
// asked for in vain, since a rank they lack is then just what it looks
// for.  Should that leave none, every rank is then wanted alike.
Ranks allowed(const Position& position, bool stalled) {
  const PersonModel& person = position.person;
  const Ask& mine = person.before_last;  // the computer's last ask
  Ranks may{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    const bool refused = person.ranks[r].refused;
    const bool just_refused =
        refused && mine.asker == Side::COMPUTER && mine.rank == rank_at(r);
    may[r] = stalled ? !just_refused : !refused;
  }
  return may;
}

// Returns how many asks without a draw the computer lets pass: longer than
// this person has ever waited before ending a run themselves, and at first
// longer than a careful person waits; none at all once a person has
// outlasted that without ever ending a run, who is taken never to end one,
// or in a game that has gone on too long.
std::uint32_t patience(const PersonModel& person) {
  if (person.computer_asks >= kLongGame) return 0;
  if (person.runs.longest_declined > 0) {
    return std::min(kFirstPatience,
                    person.runs.longest_declined + kMorePatience);
  }
  return person.runs.longest_ended >= kFirstPatience ? 0 : kFirstPatience;
}

// The ask that ends a stall: a rank nobody can hand over, laid down or
// known to be missing from the person's hand, one the computer holds none
// of first; else, of the ranks it has not seen with the person, the one it
// has not asked for longest, so that in the end it finds any rank the
// person lacks, and among equals one it holds none of, as what is asked
// back then costs it nothing.
std::int32_t end_stall(const Position& position, const Ranks& may,
                       Random& random) {
  Wants wants{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    const RankFacts& facts = position.person.ranks[r];
    const bool none = position.held[r] == 0;
    const int waited = static_cast<int>(
        std::min<std::uint32_t>(position.person.not_asked_for(r), 1000));
    if (!may[r]) {
      wants[r] = -1;
    } else if (position.laid_down[r] || facts.laid_down) {
      wants[r] = 10000;
    } else if (facts.person_lacks) {
      wants[r] = none ? 9000 : 8000;
    } else if (facts.person_holds == 0) {
      wants[r] = 2 * waited + (none ? 1 : 0);
    }
  }
  return most_wanted(wants, random);
}

// Returns whether asks for ranks `a` and `b` are worth the same, all that
// the computer knows of them being alike.
bool alike(const Position& position, std::size_t a, std::size_t b) {
  const RankFacts& x = position.person.ranks[a];
  const RankFacts& y = position.person.ranks[b];
  return position.held[a] == position.held[b] &&
         position.laid_down[a] == position.laid_down[b] &&
         x.person_holds == y.person_holds && x.person_lacks == y.person_lacks &&
         x.refused == y.refused && x.person_asked == y.person_asked &&
         x.laid_down == y.laid_down && x.shown == y.shown;
}

// Weighs each ask of `may` by playing it, and the person's likely reply,
// on many deals of the unseen cards, and returns the number of one that
// did best.  Asks alike are weighed once, on the same deals.
std::int32_t weigh(const Position& position, const Ranks& may, Random& random) {
  std::array<std::size_t, kRanks> stands_for{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    stands_for[r] = r;
    for (std::size_t s = 0; s < r; ++s) {
      if (may[s] && stands_for[s] == s && alike(position, r, s)) {
        stands_for[r] = s;
        break;
      }
    }
  }
  const Odds odds(position.person.habits);
  Dice dice(random);
  std::array<double, kRanks> value{};
  for (int i = 0; i < kDeals; ++i) {
    const Deal dealt = deal_unseen(position, odds, dice);
    // Each ask meets the same chances on a deal, so that what sets two
    // asks apart is the asks themselves.
    const Dice chances = dice;
    dice.below(1);
    for (std::size_t r = 0; r < kRanks; ++r) {
      if (!may[r] || stands_for[r] != r) continue;
      Deal d = dealt;
      Dice same = chances;
      play_ask(d, Side::COMPUTER, static_cast<int>(r));
      play_ask(d, Side::PERSON, person_reply(d, odds, same));
      value[r] += worth(d);
    }
  }
  double best = -1e9;
  for (std::size_t r = 0; r < kRanks; ++r) {
    if (may[r]) best = std::max(best, value[stands_for[r]]);
  }
  Wants wants{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    wants[r] = may[r] && value[stands_for[r]] >= best ? 1 : 0;
  }
  return most_wanted(wants, random);
}

}  // namespace

std::int32_t choose_ask(const Position& position, Random& random) {
  const PersonModel& person = position.person;
  const std::uint32_t waits = patience(person);
  const bool stalled = person.runs.quiet >= std::max(waits, kStall);
  Ranks may = allowed(position, stalled);
  if (stalled) return end_stall(position, may, random);
  if (person.runs.quiet < waits && person.person_just_took()) {
    // In a run of take-backs, whoever goes fishing first leaves the
    // contested cards with the other side: the computer takes back what
    // the person holds, and waits for them to end the run.
    Ranks sure{};
    for (std::size_t r = 0; r < kRanks; ++r) {
      sure[r] = may[r] && person.ranks[r].person_holds > 0;
    }
    if (std::any_of(sure.begin(), sure.end(), [](bool s) { return s; })) {
      may = sure;
    }
  }
  return weigh(position, may, random);
}

std::int32_t SmartComputer::choose(const ComputerView& view,
                                   Random& random) const {
  return choose_ask(position_of(view, person_), random);
}

}  // namespace fishbowl
