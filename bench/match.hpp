#ifndef FISHBOWL_BENCH_MATCH_HPP_
#define FISHBOWL_BENCH_MATCH_HPP_

// What a scripted person types into a game, answer by answer.

#include <sstream>

#include "input.hpp"
#include "random.hpp"
#include "rules.hpp"

namespace fishbowl::bench {

// Returns an input whose every line is the answer `person` gives, with
// `random` for its chances, to what the game has written to `said` since
// the last answer (which it then clears); it ends after `most` answers,
// and counts them in `answers`.  `said`, `random` and `answers` must
// outlive the input.
Input::Source answers_of(Person person, std::ostringstream& said,
                         Random& random, int& answers, int most);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_MATCH_HPP_
