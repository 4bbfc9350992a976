#ifndef FISHBOWL_TESTS_DIALOGUE_HPP_
#define FISHBOWL_TESTS_DIALOGUE_HPP_

// The game's fixed texts as the tests expect them, written out apart from
// the game's own code.

#include <fstream>
#include <iterator>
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

// Returns answers that always go fishing, enough for the longest such
// game: every cycle then takes at least one card from the 38 left after
// the deal.  One file holds them for the tests, the benchmark and CI.
inline const std::string& fishing_answers() {
  static const std::string answers = [] {
    std::ifstream file(FISHBOWL_FISHING_ANSWERS);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  return answers;
}

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_DIALOGUE_HPP_
