#include "smart_computer.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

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

// What holding 0 to 4 cards of a rank promises, in sets: hidden from the
// other side, or shown to it (who may then ask for them).  Four are a set
// that waits for the next turn to be laid down.
constexpr std::array<double, 5> kHidden{0, 0.2, 0.5, 0.5, 1};
constexpr std::array<double, 5> kShown{0, 0.2, 0.2, 0.5, 1};

using Counts = std::array<std::int8_t, kRanks>;
using Ranks = std::array<bool, kRanks>;

// The person's ask that names no rank, going fishing on purpose.
constexpr int kNoRank = -1;

// The deals' own source of chance (splitmix64), fast and seeded from the
// game's generator, so that a seeded game still repeats.  A bound that
// does not divide 2^32 makes some numbers likelier than others by less
// than one in a hundred million, which no deal can tell.  Copyable: a copy
// goes on to draw the same numbers.
class Dice {
 public:
  explicit Dice(Random& random)
      : state_(static_cast<std::uint64_t>(random.uniform(0, INT32_MAX)) << 32U |
               static_cast<std::uint64_t>(random.uniform(0, INT32_MAX))) {}

  // Returns a number from 0 to bound - 1.  Requires: bound > 0.
  std::uint32_t below(std::uint32_t bound) {
    assert(bound > 0 && "no number is below 0");
    return static_cast<std::uint32_t>((next() >> 32U) * bound >> 32U);
  }

  // Returns true with the chance `odds` in 2^32.
  bool chance(std::uint32_t odds) { return (next() >> 32U) < odds; }

 private:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15U);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
  }

  std::uint64_t state_;
};

// Returns `rate`, from 0 to 1, as odds for Dice::chance.
std::uint32_t odds(double rate) {
  return static_cast<std::uint32_t>(std::clamp(rate, 0.0, 1.0) * 4294967295.0);
}

// How the person is imagined to reply, as the model says this person
// plays: each habit as odds for Dice::chance.
struct Reply {
  std::uint32_t takes_back;
  std::uint32_t asks_again;
  std::uint32_t asks_shown;
  std::uint32_t fishes_on_purpose;
  std::uint32_t asks_for_held;

  explicit Reply(const Habits& habits)
      : takes_back(odds(habits.takes_back.rate())),
        asks_again(odds(habits.asks_again.rate())),
        asks_shown(odds(habits.asks_shown.rate())),
        fishes_on_purpose(odds(habits.fishes_on_purpose.rate())),
        asks_for_held(odds(habits.asks_for_held.rate())) {}
};

// One way the hidden cards could lie, played forward: both hands by rank,
// the deck in the order it will be drawn, what each side knows of the
// other's hand, and the sets laid down from here on.
struct Deal {
  Counts mine{};         // the computer's cards
  Counts theirs{};       // the person's cards
  Counts my_books{};     // what the computer knows the person holds
  Counts their_books{};  // what the person knows the computer holds
  std::array<std::int8_t, 52> deck{};
  int deck_size = 0;      // the top card is deck[deck_size - 1]
  int score = 0;          // the computer's sets less the person's
  int just_taken = -1;    // what the computer took in the last ask
  int their_failed = -1;  // what the person last asked for in vain
};

// Returns an index at which `eligible` holds and `counts` is greatest,
// the first from a place chosen at random, or kRanks when `eligible`
// holds nowhere.
template <typename Eligible>
std::size_t most(const Counts& counts, Eligible eligible, Dice& dice) {
  std::size_t best = kRanks;
  int best_count = -1;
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

// Plays one ask on `deal`: by the computer when `computer`, for the rank
// at `rank`, or, by the person, for no rank (kNoRank).
void play_ask(Deal& deal, bool computer, int rank) {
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
    ++asker[static_cast<std::size_t>(deal.deck[--deal.deck_size])];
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

// Returns the rank the person is imagined to ask for next: one whose set
// they know they can complete; else, each as often as this person does,
// what the computer just took, what they asked for in vain last time, a
// rank they have seen the computer hold (the one they hold most of), or
// no rank, having seen nothing; else the rank they hold most of.
int person_reply(const Deal& d, const Reply& reply, Dice& dice) {
  for (std::size_t r = 0; r < kRanks; ++r) {
    if (d.theirs[r] > 0 && d.their_books[r] > 0 &&
        d.theirs[r] + d.their_books[r] == 4) {
      return static_cast<int>(r);
    }
  }
  if (d.just_taken != -1) {
    if (dice.chance(reply.takes_back)) return d.just_taken;
  } else if (d.their_failed != -1 && dice.chance(reply.asks_again)) {
    return d.their_failed;
  }
  const std::size_t shown = most(
      d.theirs, [&](std::size_t r) { return d.their_books[r] > 0; }, dice);
  if (shown != kRanks) {
    if (dice.chance(reply.asks_shown)) return static_cast<int>(shown);
  } else if (dice.chance(reply.fishes_on_purpose)) {
    return kNoRank;
  }
  const std::size_t held = most(
      d.theirs, [&](std::size_t r) { return d.theirs[r] > 0; }, dice);
  return held == kRanks ? kNoRank : static_cast<int>(held);
}

// Returns what `d` is worth to the computer: the sets laid down, and what
// each side's cards promise.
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

// Deals the unseen cards of `position` one way that agrees with the model:
// the person gets what they certainly hold, nothing of what they certainly
// lack, as often as they ask for what they hold a card of each rank they
// asked for, and enough more at random to make up their hand; the rest goes
// to the deck, shuffled.  The person's hand is what is unseen less the
// deck, less four for each set they laid down unseen: four of a rank dealt
// to them are such a set.
Deal deal(const Position& position, const Reply& reply, Dice& dice) {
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
        !dice.chance(reply.asks_for_held)) {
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
  for (auto i = static_cast<std::size_t>(d.deck_size); i > 1; --i) {
    std::swap(d.deck[i - 1], d.deck[dice.below(static_cast<std::uint32_t>(i))]);
  }
  for (std::int8_t& count : d.theirs) {
    if (count == 4) count = 0;
  }
  // What the person last asked for in vain, they may well ask for again.
  if (person.last.asker == Side::PERSON && person.last.rank != Rank::None &&
      person.last.handed_over == 0) {
    d.their_failed = static_cast<int>(rank_index(person.last.rank));
  }
  return d;
}

// Returns the ranks the computer may ask for: any but those the person has
// said they lack since they last drew, which would only show again what
// the computer wants; or, to end a stall, any but the one it has just
// asked for in vain, since a rank they lack is then just what it looks
// for.  Every rank, should that leave none.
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
  if (std::none_of(may.begin(), may.end(), [](bool m) { return m; })) {
    may.fill(true);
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
  const Reply reply(position.person.habits);
  Dice dice(random);
  std::array<double, kRanks> value{};
  for (int i = 0; i < kDeals; ++i) {
    const Deal dealt = deal(position, reply, dice);
    // Each ask meets the same chances on a deal, so that what sets two
    // asks apart is the asks themselves.
    const Dice chances = dice;
    dice.below(1);
    for (std::size_t r = 0; r < kRanks; ++r) {
      if (!may[r] || stands_for[r] != r) continue;
      Deal d = dealt;
      Dice same = chances;
      play_ask(d, true, static_cast<int>(r));
      play_ask(d, false, person_reply(d, reply, same));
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
  Position position;
  for (const Card card : view.hand) ++position.held[rank_index(card.card_rank)];
  // Laid down by either side, a rank is with nobody.
  for (const Rank rank : view.laid_down) {
    position.laid_down[rank_index(rank)] = true;
  }
  for (const Rank rank : view.person_laid_down) {
    position.laid_down[rank_index(rank)] = true;
  }
  position.deck_size = view.deck_size;
  position.person = person_;
  return choose_ask(position, random);
}

}  // namespace fishbowl
