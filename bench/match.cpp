/*
 * Lets a scripted person play through the game's input: a read turns the text gathered so far into
 * one answer line.
 */
#include "match.hpp"

#include <string>
#include <utility>

namespace fishbowl::bench {

Input::Source answers_of(Person person, std::ostringstream& said,
                         Random& random, int& answers, int most) {
  return [person = std::move(person), &said, &random, &answers,
          most](std::span<char> block) mutable -> std::size_t {
    // Returning 0 ends the input, and the person is not asked.
    if (answers == most) return 0;
    ++answers;
    const Seen seen = seen_in(said.str());
    said.str("");
    const std::string line = std::to_string(person(seen, random)) + "\n";
    return line.copy(block.data(), block.size());
  };
}

}  // namespace fishbowl::bench
