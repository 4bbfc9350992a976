#ifndef FISHBOWL_BENCH_PERSONS_HPP_
#define FISHBOWL_BENCH_PERSONS_HPP_

// Scripted persons: each chooses the number to type at the prompt from
// what a person at the console sees and nothing else, the line that shows
// their hand and the messages of both turns.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "random.hpp"

namespace fishbowl::bench {

// What a person has seen by the time of an answer.
struct Seen {
  std::array<int, 14> cards{};     // in the hand, by rank number (1 to 13)
  std::vector<std::string> lines;  // everything else said since the last
                                   // answer, without line breaks

  int held(std::int32_t number) const {
    return cards[static_cast<std::size_t>(number)];
  }
};

// Returns what `said`, the dialogue since the last answer, shows a person.
Seen seen_in(std::string_view said);

// A scripted person: returns the number to type, from what was seen and
// with `random` for its own chances.  May remember earlier answers.
using Person = std::function<std::int32_t(const Seen&, Random&)>;

Person random_person();
Person most_person();
Person fewest_person();
Person ask_back_person();
Person remembering_person();

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_PERSONS_HPP_
