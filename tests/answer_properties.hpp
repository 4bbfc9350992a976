#ifndef FISHBOWL_TESTS_ANSWER_PROPERTIES_HPP_
#define FISHBOWL_TESTS_ANSWER_PROPERTIES_HPP_

#include <string>
#include <string_view>

namespace fishbowl::testing {

// Reads `input` as everything the person types, answer after answer, and
// returns a description of the first rule the answer reader broke, or an
// empty string when it kept them all: every outcome is an ask for a real
// rank (or none), a request to ask again, end of input or the UTF-8
// failure; each answer is what the reference reader makes of its line and
// takes exactly one line, however the input is split into blocks; white
// space around a line changes nothing.  Shared by the fuzzer and the
// ordinary tests.
std::string check_answers(std::string_view input);

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_ANSWER_PROPERTIES_HPP_
