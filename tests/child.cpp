/*
 * Starts a program with its standard streams on pipes, feeds it input, gathers its output and
 * reports how it ended. The constructor forks and keeps the parent's pipe ends; after that, output
 * arrives through collect(), which polls and appends to out_ and err_. Writing and waiting both go
 * through it, so a child with much to say cannot block on a full pipe while the test waits for it.
 * A descriptor of -1 means closed or not ours, and the helpers and poll() skip it. wait() reaps
 * the process and hands over the gathered text, so it comes last and only once.
 */
#include "child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "kernel_state.hpp"

namespace fishbowl::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Reads errno, so it has to be called straight after the failed call, before anything else can
// change it.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Close-on-exec keeps the pipe's original ends out of the started program. A child that still held
// the writing end of its own input would never read end of input.
std::array<int, 2> make_pipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) fail("pipe2");
  return ends;
}

void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The flag belongs to the open file, not to the descriptor, so setting it on the child's end
// before the fork also holds for the copy the child gets from dup2().
void set_nonblocking(int fd) {
  if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Appends what `fd` has to `target`, closing it at its end.
void drain(int& fd, short revents, std::string& target) {
  // A hang-up counts as readable too, because the last bytes and then the end of the output still
  // have to be read.
  if (fd < 0 || (revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
  std::array<char, 65536> buffer{};
  // One read for each poll(): the descriptor may block, and a second read could wait for output
  // that never comes.
  const ssize_t got = read(fd, buffer.data(), buffer.size());
  if (got > 0) {
    target.append(buffer.data(), static_cast<std::size_t>(got));
  } else if (got == 0 || errno != EINTR) {
    close_fd(fd);
  }
}

// Returns how many bytes wait in the pipe that `fd` is an end of.
int pending(int fd) {
  int bytes = 0;
  if (fd < 0 || ioctl(fd, FIONREAD, &bytes) != 0) return 0;
  return bytes;
}

// Rounds toward zero, so with 0.4 ms left it returns 0 and callers treat the deadline as reached.
std::chrono::milliseconds until(Clock::time_point deadline) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                               Clock::now());
}

}  // namespace

Child::Child(const std::string& path, const Launch& launch) {
  // A child that stops reading must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> in{-1, -1};
  std::array<int, 2> out{-1, -1};
  if (launch.stdin_fd < 0) in = make_pipe();
  if (launch.stdout_fd < 0) out = make_pipe();
  const std::array<int, 2> err = make_pipe();
  const int child_in = launch.stdin_fd < 0 ? in[0] : launch.stdin_fd;
  const int child_out = launch.stdout_fd < 0 ? out[1] : launch.stdout_fd;
  if (launch.nonblocking_stdin) set_nonblocking(child_in);
  if (launch.nonblocking_stdout) set_nonblocking(child_out);
  // The pointers in argv lead into these strings, so `words` has to live until execv().
  std::vector<std::string> words = command(path, launch.args);
  const std::vector<char*> argv = argv_of(words);
  pid_ = fork();
  if (pid_ < 0) fail("fork");
  if (pid_ == 0) {
    // Copies made by dup2() do not close on exec, so the program keeps just these three while the
    // pipes' original ends vanish.
    dup2(child_in, STDIN_FILENO);
    dup2(child_out, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // An ignored signal stays ignored across exec, so without this the program would inherit the
    // SIG_IGN set above.
    signal(SIGPIPE, launch.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    if (launch.address_space_kib > 0) {
      const auto bytes = static_cast<rlim_t>(launch.address_space_kib) * 1024;
      const rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_AS, &limit);
    }
    if (!launch.preload.empty()) preload(launch.preload.c_str());
    execv(argv[0], argv.data());
    // Reached only if execv() fails. _exit() skips the exit handlers and buffers copied from the
    // test process, and 127 is what a shell reports for a command not found.
    _exit(127);
  }
  in_ = in[1];
  // This side never blocks, so that a child busy writing cannot stall a
  // test that is writing to it.
  set_nonblocking(in_);
  out_fd_ = out[0];
  err_fd_ = err[0];
  // While this process held a writing end, the output pipes would never report their end.
  // Descriptors supplied by the caller are not in the list and stay open.
  for (int end : {in[0], out[1], err[1]}) close_fd(end);
}

Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close_fd(in_);
  close_fd(out_fd_);
  close_fd(err_fd_);
}

void Child::write(std::string_view bytes) {
  while (!bytes.empty() && in_ >= 0) {
    const ssize_t wrote = ::write(in_, bytes.data(), bytes.size());
    if (wrote >= 0) {
      // A write may take only part: of 100000 bytes, an empty 65536-byte pipe takes at most 65536,
      // and the rest goes round again.
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    } else if (errno == EAGAIN) {
      // The pipe is full: read the child's output until there is room.
      collect(std::chrono::milliseconds(1000), true);
    } else if (errno == EPIPE) {
      return;  // it stopped reading, as a program may
    } else if (errno != EINTR) {
      fail("write to child");
    }
  }
}

void Child::close_input() { close_fd(in_); }

void Child::close_output() { close_fd(out_fd_); }

bool Child::collect(std::chrono::milliseconds limit, bool want_input_room) {
  if (out_fd_ < 0 && err_fd_ < 0 && !want_input_room) return false;
  std::array<pollfd, 3> fds{{{out_fd_, POLLIN, 0},
                             {err_fd_, POLLIN, 0},
                             {want_input_room ? in_ : -1, POLLOUT, 0}}};
  // After an interrupted poll() the revents are still the zeros set above, so both drains do
  // nothing. A timeout also returns true, which is why callers that loop keep their own deadline.
  if (poll(fds.data(), fds.size(), static_cast<int>(limit.count())) < 0 &&
      errno != EINTR) {
    fail("poll");
  }
  drain(out_fd_, fds[0].revents, out_);
  drain(err_fd_, fds[1].revents, err_);
  return true;
}

bool Child::wait_for_output(std::string_view text,
                            std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (out_.find(text) == std::string::npos) {
    // collect() returns false when both outputs have closed, so a missing text is reported without
    // waiting out the limit.
    if (until(deadline).count() <= 0 || !collect(until(deadline))) return false;
  }
  return true;
}

Outcome Child::wait(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (until(deadline).count() <= 0) {
      // A child killed here is reported with status 128 + 9 = 137, along with what it wrote until
      // then.
      kill(pid_, SIGKILL);
      break;
    }
    if (!collect(until(deadline))) break;
  }
  int raw = 0;
  waitpid(pid_, &raw, 0);
  // Keeps the destructor from signalling a process number that the system may have given to
  // another process.
  pid_ = -1;
  Outcome outcome;
  outcome.status = exit_status(raw);
  outcome.out = std::move(out_);
  outcome.err = std::move(err_);
  return outcome;
}

Outcome Child::finish(std::chrono::milliseconds limit) {
  close_input();
  return wait(limit);
}

long Child::peak_kib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The label is six characters long. stol() skips the blanks after it and stops at the unit.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

bool Child::waits_for_input(std::chrono::milliseconds limit) {
  // An empty pipe alone could mean a child still working on its last input, so waits_asleep() also
  // demands that it sleeps.
  return waits_asleep(limit, [this] { return pending(in_) == 0; });
}

bool Child::waits_for_room(std::chrono::milliseconds limit) {
  // Just after it is given input, a child sleeps on for a moment with a
  // little output; one that waits for room has filled half a pipe.
  return waits_asleep(limit, [this] {
    // With a pipe of 65536 bytes, more than 32768 must be waiting unread.
    return pending(out_fd_) > fcntl(out_fd_, F_GETPIPE_SZ) / 2;
  });
}

bool Child::waits_asleep(std::chrono::milliseconds limit,
                         const std::function<bool()>& why) {
  const std::string stat = "/proc/" + std::to_string(pid_) + "/stat";
  char state = '\0';
  const bool seen = wait_until(
      [&] {
        state = kernel_state(stat);
        if (state == 'S') return why();
        // An ended child stays a zombie until wait() reaps it. Returning true only stops the
        // polling; the check of `state` below turns it into false.
        return state == 'Z' || state == '\0';
      },
      limit);
  return seen && state == 'S';
}

void preload(const char* library) {
  setenv("LD_PRELOAD", library, 1);
  // AddressSanitizer insists on coming first, unless told otherwise.
  const char* asan = getenv("ASAN_OPTIONS");
  // The colon separates options, so any the user has set are kept.
  const std::string options =
      std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
}

int exit_status(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                : 128 + WTERMSIG(wait_status);
}

std::vector<std::string> command(const std::string& path,
                                 const std::vector<std::string>& args) {
  std::vector<std::string> words;
#ifdef FISHBOWL_EMULATOR
  // Splitting at blanks lets the emulator bring its own arguments, while `path` stays one word
  // even if it contains blanks.
  std::istringstream emulator(FISHBOWL_EMULATOR);
  for (std::string word; emulator >> word;) words.push_back(word);
#endif
  words.push_back(path);
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

std::vector<char*> argv_of(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

Outcome run(const std::string& path, std::string_view input,
            const Launch& launch) {
  Child child(path, launch);
  // If the child stops reading early, write() drops the rest and finish() still collects its
  // output and status.
  child.write(input);
  return child.finish();
}

}  // namespace fishbowl::testing
