#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "game.hpp"
#include "program.hpp"

namespace {

// The status after "String wrong"; EXIT_FAILURE covers every other stop
// of a game.
constexpr int kUnreadableInput = 101;

// Greets and plays one game on standard input and std::cout, with the
// computer that `options` ask for, and returns the exit status.  std::cerr
// is tied to std::cout, so a message on standard error first flushes the
// dialogue before it: where both share a terminal, they show in the order
// written.  A stop at the prompt ends the prompt's line first, so that the
// message starts a line of its own.
int play_game(const fishbowl::GameOptions& options) {
  fishbowl::print_greeting(std::cout);
  try {
    fishbowl::Input in(fishbowl::fd_source(STDIN_FILENO));
    fishbowl::Random random = fishbowl::Random::from_system();
    fishbowl::Game game(fishbowl::Console{in, std::cout}, random,
                        options.smart ? fishbowl::smart_strategy()
                                      : fishbowl::random_strategy());
    game.play();
    return EXIT_SUCCESS;
  } catch (const fishbowl::InputEnded& ended) {
    std::cout << '\n';
    std::cerr << ended.what() << '\n';
    return EXIT_FAILURE;
  } catch (const fishbowl::UnreadableInput& unreadable) {
    std::cout << '\n';
    std::cerr << "String wrong: " << unreadable.what() << '\n';
    return kUnreadableInput;
  } catch (const fishbowl::OutputFailed&) {
    return EXIT_FAILURE;  // run_program says why
  } catch (const std::exception& error) {
    // Nothing else is expected but the system's refusal to give entropy;
    // whatever it is, it ends the program with a message, not abort.  A
    // lack of memory never comes here: the new-handler ends the program.
    std::cerr << "fishbowl: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  return fishbowl::run_program(argc, argv, play_game);
}
