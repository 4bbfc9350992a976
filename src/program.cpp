#include "program.hpp"

#include <unistd.h>

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <span>

#include "output.hpp"

namespace fishbowl {

namespace {

// Ends the program when an allocation fails.  Called by the allocator
// itself, before any exception: with no memory left even the exception
// might not be made, and the runtime would abort.  This is the one place
// that meets a lack of memory.  std::cerr's tie to std::cout writes out
// the dialogue so far first.
[[noreturn]] void out_of_memory() {
  std::cerr << "fishbowl: out of memory\n";
  std::_Exit(EXIT_FAILURE);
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

int run_program(int argc, char* argv[], Play play) {
  assert(argc >= 0 && play != nullptr && "main's arguments and a game");
  std::set_new_handler(out_of_memory);
  // Everything goes to std::cout, through a buffer that remembers why a
  // write failed; std::cout gets its own back before the buffer goes.
  FdOutput output(STDOUT_FILENO);
  const Redirect redirect(std::cout, &output);
  const CommandLine line = read_command_line(
      std::span<char* const>(argv, static_cast<std::size_t>(argc))
          .subspan(argc > 0 ? 1 : 0));
  const int status = line.request == CommandLine::Request::PLAY
                         ? play(line.game)
                         : answer(line, std::cout, std::cerr);
  // A dialogue that went nowhere is no success, whatever the game did.
  std::cout.flush();
  if (output.error() != 0) {
    std::cerr << "fishbowl: write error: " << std::strerror(output.error())
              << '\n';
    return EXIT_FAILURE;
  }
  return status;
}

}  // namespace fishbowl
