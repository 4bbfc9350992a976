#ifndef FISHBOWL_TESTS_CHILD_HPP_
#define FISHBOWL_TESTS_CHILD_HPP_

// Runs a program as a child process over pipes, the way a shell would, so
// that tests see exactly its bytes, its stderr and its exit status.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fishbowl::testing {

struct Outcome {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

// How the child is started.  By default its standard input and output are
// pipes from and to this process, blocking on its side, and it starts
// with SIGPIPE at its default action.
struct Launch {
  std::vector<std::string> args{};  // after the program's name
  int stdin_fd = -1;                // used instead of the input pipe
  int stdout_fd = -1;               // used instead of the output pipe
  bool nonblocking_stdin = false;
  bool nonblocking_stdout = false;
  bool ignore_sigpipe = false;  // as a parent that ignores it leaves it
  std::string preload{};        // a library for LD_PRELOAD
  long address_space_kib = 0;   // a limit on it, as `ulimit -v` sets; 0: none
};

// A running child.  Not copyable: it owns the process and the pipes.
class Child {
 public:
  // Starts `path` as `launch` says.
  explicit Child(const std::string& path, const Launch& launch = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Writes `bytes` to the child's input, reading its output meanwhile.
  void write(std::string_view bytes);

  // Closes the child's input, so that it reads end of input.
  void close_input();

  // Closes this end of the child's output, as a reader that goes away.
  void close_output();

  // Returns true once the output so far contains `text`, or false after
  // `limit` without it.
  bool wait_for_output(std::string_view text, std::chrono::milliseconds limit);

  // Return true once the child sleeps in the kernel waiting for more
  // input, having read all it was given; or waiting for room for its
  // output, which fills the pipe.  Return false once it has ended, or
  // after `limit`.  Neither reads its output.
  bool waits_for_input(std::chrono::milliseconds limit);
  bool waits_for_room(std::chrono::milliseconds limit);

  // Returns the child's peak resident memory so far, in KiB, as its
  // status in /proc says (for an emulated program, the emulator's).
  long peak_kib() const;

  // Waits for the child to end, killing it after `limit`, and returns all
  // it wrote and its status.  Its input stays as it is: open, unless
  // closed before.
  Outcome wait(std::chrono::milliseconds limit = std::chrono::seconds(20));

  // Closes the input, then waits as wait() does.
  Outcome finish(std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  // Moves whatever the child has written into out_ and err_, waiting at
  // most `limit` for something to arrive, or for room in its input when
  // `want_input_room`.  Returns false when both outputs are closed.
  bool collect(std::chrono::milliseconds limit, bool want_input_room = false);

  // Returns true once the child sleeps in the kernel while `why()` holds,
  // or false once it has ended, or after `limit`.
  bool waits_asleep(std::chrono::milliseconds limit,
                    const std::function<bool()>& why);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  std::string out_;
  std::string err_;
};

// Sets LD_PRELOAD to `library` for what this process runs next, as a
// child does just before it runs the program.
void preload(const char* library);

// Returns the exit status in a waitpid() status, or 128 + the signal that
// ended the process, as a shell reports it.
int exit_status(int wait_status);

// Returns the words that start the program at `path` with `args`: the
// emulator's first, where the programs are built for another machine.
std::vector<std::string> command(const std::string& path,
                                 const std::vector<std::string>& args = {});

// Returns `words` as execv(2) takes them, ending in a null pointer; valid
// while `words` is unchanged.
std::vector<char*> argv_of(std::vector<std::string>& words);

// Returns the outcome of running `path` with `input` as its whole input.
Outcome run(const std::string& path, std::string_view input,
            const Launch& launch = {});

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_CHILD_HPP_
