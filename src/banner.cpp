// fishbowl-banner: the program with the game left out.  It reads the
// command line and answers it as fishbowl does, but where fishbowl would
// play it only greets and exits, which makes it the yardstick for what
// starting the program costs.

#include <cstdlib>
#include <iostream>

#include "greeting.hpp"
#include "program.hpp"

namespace {

int greet(const fishbowl::GameOptions& /*options*/) {
  fishbowl::print_greeting(std::cout);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
  return fishbowl::run_program(argc, argv, greet);
}
