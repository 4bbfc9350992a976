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

namespace fishbowl {
namespace {

using std::chrono::milliseconds;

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

// Interrupts `thread` while it waits, then does `then`.
template <typename Then>
std::thread interrupt_then(pthread_t thread, Then then) {
  return std::thread([thread, then] {
    std::this_thread::sleep_for(milliseconds(100));
    pthread_kill(thread, SIGUSR1);
    std::this_thread::sleep_for(milliseconds(100));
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
    std::thread writer = interrupt_then(
        pthread_self(), [&ends] { ASSERT_EQ(write(ends[1], "7\n", 2), 2); });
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
    std::thread reader = interrupt_then(pthread_self(), [&ends] {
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
