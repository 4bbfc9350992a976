#include "strategy.hpp"

#include <algorithm>
#include <array>

namespace fishbowl {

namespace {

// After this many asks in a row that sent nobody fishing, the computer
// takes the game for stalled: with no card drawn the deck never empties.
constexpr int kStalled = 20;

std::size_t index(Rank rank) { return static_cast<std::size_t>(rank); }

// What the asks have shown the computer of the person's cards of one rank.
struct Known {
  int at_least = 0;    // cards the person holds for certain
  bool exact = false;  // at_least is all they hold
  bool asked = false;  // they asked for it and fished, since the computer
                       // last asked for it
};

// Returns how much the computer wants to ask for a rank of which it holds
// `held` cards and knows `person`, in a game that is `stalled` or not,
// against a person who is `echoing` or not: who has so far asked back every
// rank the computer took from them.
int desire(const Known& person, int held, bool stalled, bool echoing) {
  // Four cards of a rank in one hand leave it at once: a rank that the
  // person has taken four of, or that the computer has laid down (held
  // -4 here), is with nobody.
  const bool gone = person.at_least >= 4 || held < 0;
  const bool lacks = gone || (person.exact && person.at_least == 0);
  const bool certain = person.at_least > 0;
  const bool holds = certain || person.asked;
  if (stalled && lacks) return 1000;
  // Cards that complete a set are laid down in the same turn, where no one
  // can ask them back.
  if (!lacks && held > 0 && held + person.at_least >= 4) return 500;
  // With three of a rank, an ask either completes the set or draws a card.
  if (!lacks && held == 3) return 400;
  if (stalled) {
    // With no rank known to be missing, it asks where the person may have
    // none: first a rank it holds none of, so that cards asked back cost
    // it nothing, then one it holds, the more of it the fewer the person
    // can have.  A rank the person is known to hold only goes on with the
    // stall, and comes last.
    if (!certain) return held == 0 ? 300 : 200 + 10 * held;
    return held == 0 ? 100 : 0;
  }
  if (echoing) {
    // What the computer takes, such a person asks back, with every card
    // of the rank the computer held.  So it takes only what it holds none
    // of, which also keeps the person asking back instead of asking for
    // its cards; else it fishes, for a rank that tells nothing of its hand.
    if (held == 0) return lacks ? 250 : holds ? 260 : 200;
    if (lacks) return 180;
    return holds ? 50 : 100 - 10 * held;
  }
  // An ask the person must refuse only tells them what the computer
  // holds.
  if (lacks) return -1000;
  // Cards to take, the more of the rank the computer holds the nearer a
  // set; that the person asked for a rank and went fishing says less.
  if (certain) return 100 + 10 * held;
  if (person.asked) return 20 + 10 * held;
  return 10 * held;
}

// The smart computer's memory: what the asks so far have shown it, taken
// in once each as the game goes on.  Copyable; a copy goes on from the
// same memory.
class SmartComputer {
 public:
  std::int32_t choose(const ComputerView& view, Random& random) {
    std::array<int, 15> held{};
    for (const Card card : view.hand) ++held[index(card.card_rank)];
    for (const Rank rank : view.laid_down) held[index(rank)] = -4;

    const bool stalled = quiet_ >= kStalled;
    const bool echoing = echoes_ == chances_;
    Wants wants{};
    for (std::int32_t number = 1; number <= 13; ++number) {
      const std::size_t rank = index(number_to_rank(number));
      wants[static_cast<std::size_t>(number - 1)] =
          desire(person_[rank], held[rank], stalled, echoing);
    }
    return most_wanted(wants, random);
  }

  void hear(const Ask& ask) {
    Known& rank = person_[index(ask.rank)];
    if (ask.asker == Side::PERSON && just_taken_ != Rank::None) {
      ++chances_;
      echoes_ += ask.rank == just_taken_ ? 1 : 0;
    }
    just_taken_ = ask.asker == Side::COMPUTER && ask.handed_over > 0
                      ? ask.rank
                      : Rank::None;
    if (ask.asker == Side::COMPUTER) {
      // Whether it handed them over or had none, the person now has none.
      rank = Known{0, true, false};
    } else if (ask.handed_over > 0) {
      rank.at_least += ask.handed_over;
    } else {
      // Going fishing, the person draws a card unseen, which may be of any
      // rank; and one asks for what one holds, as a rule.
      for (Known& other : person_) other.exact = false;
      rank.asked = true;
    }
    quiet_ = ask.handed_over == 0 ? 0 : quiet_ + 1;
  }

 private:
  std::array<Known, 15> person_{};  // by the rank's value
  int quiet_ = 0;                   // asks since someone last went fishing
  int echoes_ = 0;   // asks of the person for what the computer just took
  int chances_ = 0;  // asks of the person right after the computer took
  Rank just_taken_ = Rank::None;  // what the computer took in the last ask
};

}  // namespace

std::int32_t most_wanted(const Wants& wants, Random& random) {
  const int most = *std::max_element(wants.begin(), wants.end());
  std::vector<std::int32_t> best;
  for (std::size_t at = 0; at < wants.size(); ++at) {
    if (wants[at] == most) best.push_back(static_cast<std::int32_t>(at) + 1);
  }
  const auto tie =
      random.uniform(0, static_cast<std::int32_t>(best.size()) - 1);
  return best[static_cast<std::size_t>(tie)];
}

Strategy random_strategy() {
  return Strategy([](const ComputerView&, Random& random) {
    return random.uniform(1, 13);
  });
}

Strategy smart_strategy() { return Strategy(SmartComputer()); }

}  // namespace fishbowl
