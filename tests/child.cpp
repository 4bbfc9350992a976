#include "child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace fishbowl::testing {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

std::array<int, 2> make_pipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) fail("pipe2");
  return ends;
}

void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Appends what `fd` has to `target`, closing it at its end.
void drain(int& fd, short revents, std::string& target) {
  if (fd < 0 || (revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
  std::array<char, 4096> buffer{};
  const ssize_t got = read(fd, buffer.data(), buffer.size());
  if (got > 0) {
    target.append(buffer.data(), static_cast<std::size_t>(got));
  } else if (got == 0 || errno != EINTR) {
    close_fd(fd);
  }
}

}  // namespace

Child::Child(const std::string& path, int stdin_fd, int stdout_fd) {
  // A child that stops reading must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> in{-1, -1};
  std::array<int, 2> out{-1, -1};
  if (stdin_fd < 0) in = make_pipe();
  if (stdout_fd < 0) out = make_pipe();
  const std::array<int, 2> err = make_pipe();
  pid_ = fork();
  if (pid_ < 0) fail("fork");
  if (pid_ == 0) {
    dup2(stdin_fd < 0 ? in[0] : stdin_fd, STDIN_FILENO);
    dup2(stdout_fd < 0 ? out[1] : stdout_fd, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    signal(SIGPIPE, SIG_DFL);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execv(path.c_str(), argv);
    _exit(127);
  }
  in_ = in[1];
  if (in_ >= 0) fcntl(in_, F_SETFL, O_NONBLOCK);
  out_fd_ = out[0];
  err_fd_ = err[0];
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
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(in_, bytes.data(), bytes.size());
    if (wrote >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    } else if (errno == EAGAIN) {
      // The child is busy writing; read its output so that it can go on.
      collect(std::chrono::milliseconds(10));
    } else if (errno == EPIPE) {
      return;  // it stopped reading, as a program may
    } else if (errno != EINTR) {
      fail("write to child");
    }
  }
}

void Child::close_input() { close_fd(in_); }

bool Child::collect(std::chrono::milliseconds limit) {
  if (out_fd_ < 0 && err_fd_ < 0) return false;
  std::array<pollfd, 2> fds{{{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}}};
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
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    if (left.count() <= 0 || !collect(left)) return false;
  }
  return true;
}

Outcome Child::finish(std::chrono::milliseconds limit) {
  close_input();
  const auto deadline = Clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    if (left.count() <= 0) {
      kill(pid_, SIGKILL);
      break;
    }
    if (!collect(left)) break;
  }
  int raw = 0;
  waitpid(pid_, &raw, 0);
  pid_ = -1;
  Outcome outcome;
  outcome.status = exit_status(raw);
  outcome.out = std::move(out_);
  outcome.err = std::move(err_);
  return outcome;
}

int exit_status(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                : 128 + WTERMSIG(wait_status);
}

Outcome run(const std::string& path, std::string_view input) {
  Child child(path);
  child.write(input);
  return child.finish();
}

}  // namespace fishbowl::testing
