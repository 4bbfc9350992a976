#ifndef FISHBOWL_BENCH_SAID_HPP_
#define FISHBOWL_BENCH_SAID_HPP_

// The game's texts as the persons' tests feed them, written out apart from
// the game's own code, and the answers a person must give to them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules.hpp"

namespace fishbowl::bench::testing {

inline const std::string kGreeting =
    "Welcome to the Go Fish Game!\n"
    "----------------------------\n"
    "Working game\n";
inline const std::string kFishedX = "Computer does not have Xs. Go fish.";

// What the game says when the person's turn comes with `cards` in hand.
inline std::string turn(const std::string& cards) {
  return "Human's Turn: " + cards +
         " \nYour turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): ";
}

// What the game says first: the greeting and the dealt hand.
inline std::string deal(const std::string& cards) {
  return kGreeting + turn(cards);
}

// What the game says after an answer: how the person's ask went, the
// computer's turn, and the person's next turn with `cards` in hand.
inline std::string cycle(const std::string& mine, const std::string& its,
                         const std::string& cards) {
  return mine + "\nComputer's Turn... \n" + its + "\n" + turn(cards);
}

// One answer of a person: what it is shown, and what it must type.
struct Step {
  std::string said;     // since the person's last answer
  std::int32_t answer;  // what the person must type next
};

// Answers in a row, by name.
struct Situation {
  const char* name;
  std::vector<Step> steps;
};

// Expects `person` to type the answers of `situation`, in order.
inline void expect_answers(Person person, const Situation& situation) {
  SCOPED_TRACE(situation.name);
  Random random(1);
  for (const Step& step : situation.steps) {
    ASSERT_EQ(person(seen_in(step.said), random), step.answer) << step.said;
  }
}

// The person takes back the sevens and the computer takes them again,
// cycle after cycle with nothing drawn; `answer` to each.
inline std::vector<Step> stalled(int cycles, std::int32_t answer) {
  return std::vector<Step>(
      static_cast<std::size_t>(cycles),
      {cycle("Computer has 7s.", "Human has 7s.", "5H 5D 5S 2C 3C 8D"),
       answer});
}

}  // namespace fishbowl::bench::testing

#endif  // FISHBOWL_BENCH_SAID_HPP_
