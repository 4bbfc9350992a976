#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "game.hpp"

namespace {

// Exit statuses besides EXIT_SUCCESS and EXIT_FAILURE.
constexpr int kUnreadableInput = 101;

// Flushes standard output and returns `status`, or EXIT_FAILURE with a
// message when anything written to it was lost: a game whose dialogue went
// nowhere must not report success.
int finish(int status) {
  if (std::cout.flush()) return status;
  const int error = errno;
  std::cerr << "fishbowl: write error: " << std::strerror(error) << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main() {
  // The game is the only user of the standard streams, so they need not
  // stay in step with C stdio; a read error then arrives as an exception
  // that says what went wrong.
  std::ios::sync_with_stdio(false);
  std::cin.exceptions(std::ios::badbit);

  fishbowl::print_greeting(std::cout);
#ifndef FISHBOWL_BANNER_ONLY
  try {
    fishbowl::Game game;
    game.play();
  } catch (const fishbowl::InputEnded& ended) {
    std::cout << '\n';
    const int status = finish(EXIT_FAILURE);
    std::cerr << ended.what() << '\n';
    return status;
  } catch (const fishbowl::UnreadableInput& unreadable) {
    const int status = finish(kUnreadableInput);
    std::cerr << "String wrong: " << unreadable.what() << '\n';
    return status;
  }
#endif
  return finish(EXIT_SUCCESS);
}
