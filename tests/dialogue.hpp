#ifndef FISHBOWL_TESTS_DIALOGUE_HPP_
#define FISHBOWL_TESTS_DIALOGUE_HPP_

// The game's fixed texts as the tests expect them, written out apart from
// the game's own code.

#include <string>

namespace fishbowl::testing {

inline const std::string kGreeting =
    "Welcome to the Go Fish Game!\n"
    "----------------------------\n"
    "Working game\n";

inline const std::string kPrompt =
    "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): ";

inline const std::string kHint =
    "Please enter a rank: 2-10, A/1, J/11, Q/12 or K/13.\n";

// Returns the end-of-game report that the scores `human` and `computer`
// call for.
inline std::string expected_report(long human, long computer) {
  const std::string winner =
      human > computer   ? "Human Wins with a score of: " + std::to_string(human)
      : human < computer ? "Computer Wins with a score of: " +
                               std::to_string(computer)
                         : "It's a tie!";
  return "Game Over.\nHuman Score: " + std::to_string(human) +
         "\nComputer Score: " + std::to_string(computer) + "\n" + winner +
         "\n";
}

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_DIALOGUE_HPP_
