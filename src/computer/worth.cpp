#include "computer/worth.hpp"

#include <algorithm>
#include <cassert>

namespace fishbowl {

namespace {

// Each number below was measured, not argued: by play against a family of
// scripted persons (bench/opponents), on games apart from those reported.
// All are in sets.

constexpr double kSet = 1;        // a set laid down
constexpr double kDrawn = 0.45;   // a card drawn, which moves the game on
constexpr double kTaken = 0.35;   // each card taken and kept
constexpr double kLost = 0.5;     // each of its own cards lost to the
                                  // person, or shown to one who asks for
                                  // what they see
constexpr double kUnheld = 0.05;  // fishing with a rank it holds none of,
                                  // which shows nothing true
constexpr double kReply = 0.25;   // how much the person's next ask counts
constexpr double kHunted = 1;     // how much what the person's own asks
                                  // would find of its hidden cards counts
constexpr double kLearned = 0.6;  // how many of a rank the person holds,
                                  // learned by taking them, where they
                                  // take them straight back: later asks
                                  // for its own cards of the rank then
                                  // know whether they complete the set

// The tempo: what an ask that draws nothing costs at least, how much more
// each card the game has fallen behind the cards a round it should draw,
// up to some cards behind, and then how much more each card further
// behind.  It keeps growing, so that however much a run of takes seems
// worth, the computer ends one it can end.  A verbose table asks a little
// more than a plain one, since there the computer cannot fish with its own
// sets, which move a plain game on at no cost.
constexpr double kTempo = 0.01;
constexpr double kCardsARound = 1.3;
constexpr double kCardsARoundShown = 1.4;
constexpr double kPerCardBehind = 0.05;
constexpr double kCardsBehind = 10;
constexpr double kPerCardFarBehind = 0.01;

// Returns what the person's own asks would find on `deal` of the
// computer's cards they cannot see, in the ranks they hold too: each rank
// they hold is asked for as often as this person asks for one of their own
// choosing (`asks_own`), each as likely as the next, and finds the
// computer's cards of it, and the set where the person holds the rest.
// Their asks for what they see, and the cards they know of, are the
// reply's part; the reply's last resort, the rank they hold most, is one
// of these asks again, at a quarter: imagining it only as often as their
// asks are their own won no more.
double hunted(const Deal& deal, double asks_own) {
  const auto ranks_held =
      std::count_if(deal.theirs.begin(), deal.theirs.end(),
                    [](std::int8_t count) { return count > 0; });
  if (ranks_held == 0) return 0;
  double found = 0;
  for (std::size_t r = 0; r < kRanks; ++r) {
    const double mine = deal.mine[r];
    const double theirs = deal.theirs[r];
    if (mine > 0 && theirs > 0 && deal.their_books[r] == 0) {
      found += mine * kLost + (mine + theirs == 4 ? kSet : 0);
    }
  }
  return asks_own * found / static_cast<double>(ranks_held);
}

}  // namespace

double tempo_cost(const Pace& pace, bool sets_shown) {
  const double behind = (sets_shown ? kCardsARoundShown : kCardsARound) *
                            static_cast<double>(pace.rounds.count()) -
                        static_cast<double>(pace.draws.count());
  return kTempo + kPerCardBehind * std::clamp(behind, 0.0, kCardsBehind) +
         kPerCardFarBehind * std::max(0.0, behind - kCardsBehind);
}

Outcome weigh_ask(const Deal& deal, std::size_t rank, const Outlook& outlook,
                  Dice& dice) {
  assert(rank < kRanks && "an ask for no rank");
  const double back = outlook.takes_back;
  const double held = deal.mine[rank];
  const double taken = deal.theirs[rank];
  Outcome outcome;
  // On the last ask, with the deck empty, only a set changes the score.
  // Weighing only sets there changed no result of 40,000 games, and the
  // worths as they are keep that ask as natural as any other.
  if (taken == 0) {
    outcome.worth =
        kDrawn - outlook.asks_shown * held * kLost + (held == 0 ? kUnheld : 0);
  } else if (held + taken == 4) {
    outcome.worth = kSet;
  } else if (held == 0) {
    // Taken straight back, all is as it was, but for the count the take
    // tells where the computer could not tell it.
    const bool learns = outlook.count_unclear[rank];
    outcome.worth = (1 - back) * kTaken * taken +
                    (learns ? back * kLearned : 0) - outlook.tempo;
    outcome.pass = learns ? 0 : back;
  } else {
    outcome.worth =
        (1 - back) * kTaken * taken - back * held * kLost - outlook.tempo;
  }
  // The person's reply: what it would take of the computer's, but for
  // taking back what was just taken, weighed above; and what their own
  // asks would find of what it keeps hidden.
  Deal after = deal;
  play_ask(after, Side::COMPUTER, rank);
  outcome.worth -= kHunted * hunted(after, outlook.asks_own);
  const std::size_t reply = person_reply(after, outlook.odds, dice);
  if (reply != kNoRank && !(reply == rank && after.just_taken == rank)) {
    const double lost = after.mine[reply];
    const double theirs = after.theirs[reply];
    if (lost > 0) {
      outcome.worth -=
          kReply * (lost * kLost + (lost + theirs == 4 ? kSet : 0));
    }
  }
  return outcome;
}

}  // namespace fishbowl
