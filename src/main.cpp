#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <span>

#include "command_line.hpp"
#include "game.hpp"
#include "output.hpp"

namespace {

// The status after "String wrong"; EXIT_FAILURE covers every other stop.
constexpr int kUnreadableInput = 101;

// Ends the program when an allocation fails.  Called by the allocator
// itself, before any exception: with no memory left even the exception
// might not be made, and the runtime would abort.  This is the one place
// that meets a lack of memory.  std::cerr's tie to std::cout writes out
// the dialogue so far first.
[[noreturn]] void out_of_memory() {
  std::cerr << "fishbowl: out of memory\n";
  std::_Exit(EXIT_FAILURE);
}

// Plays one game on standard input and std::cout against the computer
// that `computer` makes, and returns the exit status.  std::cerr is tied
// to std::cout, so a message on standard error first flushes the dialogue
// before it: where both share a terminal, they show in the order written.
// A stop at the prompt ends the prompt's line first, so that the message
// starts a line of its own.
[[maybe_unused]] int play_game(const fishbowl::Strategy& computer) {
  try {
    fishbowl::Input in(fishbowl::fd_source(STDIN_FILENO));
    fishbowl::Random random = fishbowl::Random::from_system();
    fishbowl::Game game(fishbowl::Console{in, std::cout}, random, computer);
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
    return EXIT_FAILURE;  // main says why
  } catch (const std::exception& error) {
    // Nothing else is expected but the system's refusal to give entropy;
    // whatever it is, it ends the program with a message, not abort.  A
    // lack of memory never comes here: the new-handler ends the program.
    std::cerr << "fishbowl: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

// Runs the program on the command line's arguments after the program name,
// and returns the exit status.
int run(std::span<char* const> args) {
  const fishbowl::CommandLine line = fishbowl::read_command_line(args);
  if (line.request != fishbowl::CommandLine::Request::PLAY) {
    return fishbowl::answer(line, std::cout, std::cerr);
  }
  fishbowl::print_greeting(std::cout);
#ifdef FISHBOWL_BANNER_ONLY
  return EXIT_SUCCESS;
#else
  return play_game(line.game.smart ? fishbowl::smart_strategy()
                                   : fishbowl::random_strategy());
#endif
}

// Points a stream at another buffer for as long as it lives.  Not
// copyable: it puts the old buffer back once.
class Redirect {
 public:
  Redirect(std::ostream& stream, std::streambuf* buffer)
      : stream_(stream), old_(stream.rdbuf(buffer)) {}
  ~Redirect() { stream_.rdbuf(old_); }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  std::ostream& stream_;
  std::streambuf* old_;
};

}  // namespace

int main(int argc, char* argv[]) {
  std::set_new_handler(out_of_memory);
  // Everything goes to std::cout, through a buffer that remembers why a
  // write failed; std::cout gets its own back before the buffer goes.
  fishbowl::FdOutput output(STDOUT_FILENO);
  const Redirect redirect(std::cout, &output);
  const int status =
      run(std::span<char* const>(argv, static_cast<std::size_t>(argc))
              .subspan(argc > 0 ? 1 : 0));
  // A dialogue that went nowhere is no success, whatever the game did.
  std::cout.flush();
  if (output.error() != 0) {
    std::cerr << "fishbowl: write error: " << std::strerror(output.error())
              << '\n';
    return EXIT_FAILURE;
  }
  return status;
}
