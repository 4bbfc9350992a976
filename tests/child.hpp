#ifndef FISHBOWL_TESTS_CHILD_HPP_
#define FISHBOWL_TESTS_CHILD_HPP_

// Runs a program as a child process over pipes, the way a shell would, so
// that tests see exactly its bytes, its stderr and its exit status.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace fishbowl::testing {

struct Outcome {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

class Child {
 public:
  // Starts `path` with no arguments.  Its
  // standard input is a pipe from this process unless `stdin_fd` is given,
  // and likewise its standard output unless `stdout_fd` is given.
  explicit Child(const std::string& path, int stdin_fd = -1,
                 int stdout_fd = -1);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Writes `bytes` to the child's input.
  void write(std::string_view bytes);

  // Closes the child's input, so that it reads end of input.
  void close_input();

  // Returns true once the output so far contains `text`, or false after
  // `limit` without it.
  bool wait_for_output(std::string_view text, std::chrono::milliseconds limit);

  // Closes the input, waits for the child to end (killing it after
  // `limit`) and returns all it wrote and its status.
  Outcome finish(std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  // Moves whatever the child has written into out_ and err_, waiting at
  // most `limit` for something to arrive.  Returns false when both pipes
  // are closed.
  bool collect(std::chrono::milliseconds limit);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  std::string out_;
  std::string err_;
};

// Returns the exit status in a waitpid() status, or 128 + the signal that
// ended the process, as a shell reports it.
int exit_status(int wait_status);

// Returns the outcome of running `path` with `input` as its whole input.
Outcome run(const std::string& path, std::string_view input);

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_CHILD_HPP_
