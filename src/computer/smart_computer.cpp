#include "computer/smart_computer.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "computer/strategy.hpp"
#include "computer/unseen.hpp"
#include "computer/worth.hpp"

namespace fishbowl {

namespace {

// How many deals of the unseen cards each ask is weighed on.
constexpr int kDeals = 64;

using Ranks = std::array<bool, kRanks>;

// Returns the ranks the computer may ask for: those it may ask for without
// looking foolish but the one the person has just said they lack.  Should
// that leave none, it may ask again; should even that leave none, for any.
Ranks allowed(const Position& position) {
  const std::size_t refused = position.person.just_refused();
  Ranks may{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    may[r] = position.askable[r] && r != refused;
  }
  const auto none = [&may] {
    return std::none_of(may.begin(), may.end(), [](bool m) { return m; });
  };
  if (none()) may = position.askable;
  if (none()) may.fill(true);
  return may;
}

// Returns whether asks for ranks `a` and `b` are worth the same, all that
// the computer knows of them being alike.
bool alike(const Position& position, std::size_t a, std::size_t b) {
  return position.held[a] == position.held[b] &&
         position.out_of_play[a] == position.out_of_play[b] &&
         position.askable[a] == position.askable[b] &&
         position.person.ranks[a] == position.person.ranks[b];
}

}  // namespace

std::int32_t choose_ask(const Position& position, Random& random) {
  const Ranks may = allowed(position);
  // Asks alike are weighed once, on the first of them.
  std::array<std::size_t, kRanks> weighed_as{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    weighed_as[r] = r;
    for (std::size_t s = 0; s < r; ++s) {
      if (may[s] && weighed_as[s] == s && alike(position, r, s)) {
        weighed_as[r] = s;
        break;
      }
    }
  }
  const Unseen unseen(position);
  const Outlook outlook(position);
  Dice dice(random);
  std::array<double, kRanks> worth{};
  std::array<double, kRanks> pass{};
  for (int i = 0; i < kDeals; ++i) {
    const Deal deal = unseen.deal(dice);
    // Each ask meets the same chances on a deal, so that what sets two
    // asks apart is the asks themselves.
    const Dice chances = dice;
    dice.below(1);
    for (std::size_t r = 0; r < kRanks; ++r) {
      if (!may[r] || weighed_as[r] != r) continue;
      Dice same = chances;
      const Outcome outcome = weigh_ask(deal, r, outlook, same);
      worth[r] += outcome.worth;
      pass[r] += outcome.pass;
    }
  }
  // A pass leaves the computer to choose again as it was, so an ask is
  // worth what it comes to when it is not a pass; one that is always a
  // pass comes to nothing, and is chosen only where every other is too.
  constexpr double kNothing = -std::numeric_limits<double>::infinity();
  std::array<double, kRanks> weighed{};
  double best = kNothing;
  for (std::size_t r = 0; r < kRanks; ++r) {
    weighed[r] = kNothing;
    if (!may[r]) continue;
    const std::size_t as = weighed_as[r];
    const double passes = pass[as] / kDeals;
    if (passes < 0.999) weighed[r] = worth[as] / kDeals / (1 - passes);
    best = std::max(best, weighed[r]);
  }
  Wants wants{};
  for (std::size_t r = 0; r < kRanks; ++r) {
    wants[r] = may[r] && weighed[r] >= best ? 1 : 0;
  }
  return most_wanted(wants, random);
}

std::int32_t SmartComputer::choose(const ComputerView& view,
                                   Random& random) const {
  return choose_ask(position_of(view, person_), random);
}

}  // namespace fishbowl
