#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "game.hpp"
#include "greeting.hpp"
#include "program.hpp"

namespace {

// The status after "String wrong"; EXIT_FAILURE covers every other stop
// of a game.
constexpr int kUnreadableInput = 101;

// Says on standard error what stopped the game, and returns the exit
// status for it.  std::cerr is tied to std::cout, so the message first
// flushes the dialogue before it, whose prompt's line the game has ended:
// where both share a terminal, the message starts a line of its own.
int stopped(const fishbowl::Stop& stop) {
  switch (stop.kind) {
    case fishbowl::Stop::Kind::INPUT_ENDED:
      std::cerr << "Input ended before the game was over\n";
      return EXIT_FAILURE;
    case fishbowl::Stop::Kind::UNREADABLE:
      std::cerr << "String wrong: " << stop.error << '\n';
      return kUnreadableInput;
    case fishbowl::Stop::Kind::OUTPUT_FAILED:
      return EXIT_FAILURE;  // run_program says why
  }
  return EXIT_FAILURE;
}

// Greets and plays one game on standard input and std::cout, with the
// computer, the table and the game's number that `options` ask for, and
// returns the exit status.  Without a number the system picks one.
int play_game(const fishbowl::GameOptions& options) {
  fishbowl::print_greeting(std::cout);
  std::optional<fishbowl::Stop> stop;
  try {
    fishbowl::Input in(fishbowl::fd_source(STDIN_FILENO));
    const std::uint64_t number =
        options.seed ? *options.seed : fishbowl::Random::system_seed();
    fishbowl::Game game(fishbowl::Console{in, std::cout}, number,
                        options.smart ? fishbowl::smart_strategy()
                                      : fishbowl::random_strategy(),
                        options.verbose ? fishbowl::Verbosity::VERBOSE
                                        : fishbowl::Verbosity::PLAIN);
    stop = game.play();
  } catch (const std::exception& error) {
    // Nothing is expected here but the system's refusal to give entropy;
    // whatever it is, it ends the program with a message, not abort.  A
    // lack of memory never comes here: the new-handler ends the program.
    std::cerr << "fishbowl: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return stop ? stopped(*stop) : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
  return fishbowl::run_program(argc, argv, play_game);
}
