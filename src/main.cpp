#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

#include "game.hpp"
#include "output.hpp"

namespace {

// The status after "String wrong"; EXIT_FAILURE covers every other stop.
constexpr int kUnreadableInput = 101;

// Plays one game on standard input and `out`, and returns the exit status.
[[maybe_unused]] int play_game(std::ostream& out) {
  try {
    fishbowl::Game game(fishbowl::Console{std::cin, out},
                        fishbowl::Random::process());
    game.play();
    return EXIT_SUCCESS;
  } catch (const fishbowl::InputEnded& ended) {
    out << '\n' << std::flush;
    std::cerr << ended.what() << '\n';
    return EXIT_FAILURE;
  } catch (const fishbowl::UnreadableInput& unreadable) {
    out.flush();
    std::cerr << "String wrong: " << unreadable.what() << '\n';
    return kUnreadableInput;
  } catch (const std::exception& error) {
    // Nothing else is expected (no entropy from the system, no memory for
    // an endless line), but it ends the program with a message, not abort.
    out.flush();
    std::cerr << "fishbowl: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace

int main() {
  // Standard input is read through std::cin alone, so it need not stay in
  // step with C stdio; a read error then arrives as an exception that says
  // what went wrong.
  std::ios::sync_with_stdio(false);
  std::cin.exceptions(std::ios::badbit);
  fishbowl::FdOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  std::cin.tie(&out);

  fishbowl::print_greeting(out);
  int status = EXIT_SUCCESS;
#ifndef FISHBOWL_BANNER_ONLY
  status = play_game(out);
#endif
  // A dialogue that went nowhere is no success, whatever the game did.
  out.flush();
  if (output.error() != 0) {
    std::cerr << "fishbowl: write error: " << std::strerror(output.error())
              << '\n';
    return EXIT_FAILURE;
  }
  return status;
}
