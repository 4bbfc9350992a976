#ifndef FISHBOWL_TESTS_EXPECTED_REPORT_HPP_
#define FISHBOWL_TESTS_EXPECTED_REPORT_HPP_

#include <string>

namespace fishbowl::testing {

// Returns the end-of-game report that the scores `human` and `computer`
// call for, written out independently of the game's own code.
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

#endif  // FISHBOWL_TESTS_EXPECTED_REPORT_HPP_
