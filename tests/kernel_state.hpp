#ifndef FISHBOWL_TESTS_KERNEL_STATE_HPP_
#define FISHBOWL_TESTS_KERNEL_STATE_HPP_

// What the kernel says a process or thread is doing, so that a test can
// wait for the state it needs instead of sleeping and hoping.

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace fishbowl::testing {

// Returns the state that the /proc `stat` file at `path` gives for its
// process or thread: 'S' while it sleeps in the kernel, as a blocked read,
// write or poll does; 'R' while it runs; 'Z' once it has ended; '\0' when
// the file cannot be read.
inline char kernel_state(const std::string& path) {
  std::ifstream stat(path);
  std::string line;
  std::getline(stat, line);
  // The state follows the command's name, which stands in parentheses.
  const std::size_t name_end = line.rfind(") ");
  if (name_end == std::string::npos || line.size() <= name_end + 2) {
    return '\0';
  }
  return line[name_end + 2];
}

// Returns true once `ready()` holds, asking every millisecond, or false
// after `limit`.
template <typename Ready>
bool wait_until(Ready ready, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_KERNEL_STATE_HPP_
