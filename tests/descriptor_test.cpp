#include "descriptor.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "kernel_state.hpp"

namespace fishbowl {
namespace {

std::atomic<int> signals_caught{0};

// Catches SIGUSR1 without SA_RESTART, so that a blocked call fails with
// EINTR, for as long as it lives.
class InterruptingSignal {
 public:
  InterruptingSignal() {
    struct sigaction action {};
    action.sa_handler = [](int) { ++signals_caught; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, &old_);
  }
  ~InterruptingSignal() { sigaction(SIGUSR1, &old_, nullptr); }
  InterruptingSignal(const InterruptingSignal&) = delete;
  InterruptingSignal& operator=(const InterruptingSignal&) = delete;

 private:
  struct sigaction old_ {};
};

// Returns true once the thread `tid` of this process sleeps in the kernel,
// as a blocked read, write or poll does, or false after ten seconds.
bool wait_until_blocked(pid_t tid) {
  const std::string path = "/proc/self/task/" + std::to_string(tid) + "/stat";
  return testing::wait_until(
      [&path] { return testing::kernel_state(path) == 'S'; },
      std::chrono::seconds(10));
}

// Interrupts the calling thread once it is blocked, waits until it has
// taken the signal and blocked again, then does `then`.  So the signal
// certainly falls inside the call under test, however loaded the machine.
template <typename Then>
std::thread interrupt_then(Then then) {
  const pid_t tid = gettid();
  const pthread_t thread = pthread_self();
  return std::thread([tid, thread, then, caught = signals_caught.load()] {
    EXPECT_TRUE(wait_until_blocked(tid));
    pthread_kill(thread, SIGUSR1);
    while (signals_caught == caught) std::this_thread::yield();
    EXPECT_TRUE(wait_until_blocked(tid));
    then();
  });
}

TEST(PatientIo, AReadWaitsThroughASignalOnAnyDescriptor) {
  const InterruptingSignal signal;
  for (const bool nonblocking : {false, true}) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    if (nonblocking) fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const int caught = signals_caught;
    std::thread writer =
        interrupt_then([&ends] { ASSERT_EQ(write(ends[1], "7\n", 2), 2); });
    std::array<char, 8> buffer{};
    const ssize_t got = patient_read(ends[0], buffer.data(), buffer.size());
    writer.join();
    EXPECT_EQ(got, 2) << nonblocking;
    EXPECT_EQ(std::string(buffer.data(), 2), "7\n");
    EXPECT_EQ(signals_caught, caught + 1);
    close(ends[0]);
    close(ends[1]);
  }
}

TEST(PatientIo, AWriteWaitsThroughASignalForRoomInAFullPipe) {
  const InterruptingSignal signal;
  for (const bool nonblocking : {false, true}) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    std::string fill(1 << 20, 'x');
    const ssize_t filled = write(ends[1], fill.data(), fill.size());
    ASSERT_GT(filled, 0);
    if (!nonblocking) fcntl(ends[1], F_SETFL, 0);
    const int caught = signals_caught;
    std::thread reader = interrupt_then([&ends] {
      std::array<char, 4096> chunk{};
      ASSERT_GT(read(ends[0], chunk.data(), chunk.size()), 0);
    });
    const ssize_t wrote = patient_write(ends[1], "7\n", 2);
    reader.join();
    EXPECT_EQ(wrote, 2) << nonblocking;
    EXPECT_EQ(signals_caught, caught + 1);
    close(ends[0]);
    close(ends[1]);
  }
}

}  // namespace
}  // namespace fishbowl
