#ifndef FISHBOWL_COMPUTER_STRATEGY_HPP_
#define FISHBOWL_COMPUTER_STRATEGY_HPP_

#include <array>
#include <cassert>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "cards.hpp"
#include "random.hpp"
#include "table.hpp"

namespace fishbowl {

// A computer that hears every ask of the game as it is settled, the
// person's and its own, in order, and chooses the rank it asks for as a
// number from 1 to 13, as the person's answers name ranks; `random` is the
// computer's own generator, for its chances, never the one that shuffled
// the deck.
template <typename Computer>
concept Hearing = requires(Computer& computer, const Ask& ask,
                           const ComputerView& view, Random& random) {
  computer.hear(ask);
  { computer.choose(view, random) } -> std::convertible_to<std::int32_t>;
};

// How the computer plays: a Hearing computer of any type, or a choice that
// goes by the view alone.  Copies of a Hearing computer's strategy share
// one computer and its memory, and a copy of a choice by the view copies
// its function with whatever it holds, so a game needs a strategy of its
// own.
class Strategy {
 public:
  template <Hearing Computer>
  explicit Strategy(Computer computer) {
    auto shared = std::make_shared<Computer>(std::move(computer));
    hear_ = [shared](const Ask& ask) { shared->hear(ask); };
    choose_ = [shared](const ComputerView& view, Random& random) {
      return static_cast<std::int32_t>(shared->choose(view, random));
    };
  }

  // Creates a computer that hears nothing and chooses by `choose`.
  // Requires: `choose` is not empty.
  explicit Strategy(
      std::function<std::int32_t(const ComputerView&, Random&)> choose)
      : hear_([](const Ask&) {}), choose_(std::move(choose)) {
    assert(choose_ && "a computer with no way to choose");
  }

  void hear(const Ask& ask) { hear_(ask); }

  // Returns the number of the rank the computer asks for next.
  std::int32_t choose(const ComputerView& view, Random& random) {
    return choose_(view, random);
  }

 private:
  std::function<void(const Ask&)> hear_;
  std::function<std::int32_t(const ComputerView&, Random&)> choose_;
};

// How much a computer wants to ask for each number from 1 to 13, the
// number's at [number - 1].
using Wants = std::array<int, kRanks>;

// Returns the number from 1 to 13 wanted most; `random` breaks ties.
std::int32_t most_wanted(const Wants& wants, Random& random);

// Returns the computer that asks for a rank drawn uniformly from 1 to 13,
// whatever it holds and whatever it has heard.
Strategy random_strategy();

// Returns a new computer that keeps a picture of the person's hand from
// what the table has shown and of how they play, and asks for what that
// picture says is worth most.  Each call gives a computer with a fresh
// memory, for one game.
// Requires: the game is dealt from all 52 cards, as the picture counts
// every card it does not hold as the person's or the deck's.
Strategy smart_strategy();

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_STRATEGY_HPP_
