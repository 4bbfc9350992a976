#include "strategy.hpp"

#include <algorithm>
#include <array>

namespace fishbowl {

namespace {

// What the computer believes of the person's cards of one rank.
enum class Belief : std::uint8_t { UNKNOWN, HOLDS, LACKS };

// After this many asks in a row that sent nobody fishing, the computer
// takes the game for stalled: with no card drawn the deck never empties.
constexpr int kStalled = 6;

std::size_t index(Rank rank) { return static_cast<std::size_t>(rank); }

// Returns how much the computer wants to ask for a rank of which it holds
// `held` cards and about which it believes `person`.
int desire(Belief person, int held, bool stalled) {
  switch (person) {
    // Fishing on purpose is what ends a stall; otherwise an ask the
    // person must refuse only tells them what the computer holds.
    case Belief::LACKS: return stalled ? 1000 : -1000;
    // Cards to take; the more of the rank the computer holds, the nearer
    // a set they bring it.  In a stall they would only go back and forth.
    case Belief::HOLDS: return stalled ? -100 + held : 100 + 10 * held;
    case Belief::UNKNOWN: return 10 * held;
  }
  return 0;
}

std::int32_t smart_pick(const ComputerView& view, Random& random) {
  std::array<Belief, 15> person{};  // by the rank's value
  int quiet = 0;                    // asks since someone last went fishing
  for (const Ask& ask : view.asks) {
    if (ask.asker == Side::PERSON) {
      // A person who goes fishing draws a card unseen, which may be of any
      // rank they lacked.
      if (ask.handed_over == 0) {
        std::replace(person.begin(), person.end(), Belief::LACKS,
                     Belief::UNKNOWN);
      }
      // One asks for what one holds, as a rule; and cards handed over
      // are held for certain.
      person[index(ask.rank)] = Belief::HOLDS;
    } else {
      // Whether it handed them over or had none, the person now has none.
      person[index(ask.rank)] = Belief::LACKS;
    }
    quiet = ask.handed_over == 0 ? 0 : quiet + 1;
  }
  for (const Rank rank : view.laid_down) person[index(rank)] = Belief::LACKS;
  std::array<int, 15> held{};
  for (const Card card : view.hand) ++held[index(card.card_rank)];

  const bool stalled = quiet >= kStalled;
  std::vector<std::int32_t> best;
  int most = 0;
  for (std::int32_t number = 1; number <= 13; ++number) {
    const std::size_t rank = index(number_to_rank(number));
    const int wanted = desire(person[rank], held[rank], stalled);
    if (best.empty() || wanted > most) {
      best.clear();
      most = wanted;
    }
    if (wanted == most) best.push_back(number);
  }
  const auto tie =
      random.uniform(0, static_cast<std::int32_t>(best.size()) - 1);
  return best[static_cast<std::size_t>(tie)];
}

}  // namespace

Strategy random_strategy() {
  return
      [](const ComputerView&, Random& random) { return random.uniform(1, 13); };
}

Strategy smart_strategy() { return smart_pick; }

}  // namespace fishbowl
