#ifndef FISHBOWL_TESTS_REPLAY_HPP_
#define FISHBOWL_TESTS_REPLAY_HPP_

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace fishbowl::testing {

// Calls `check(path, bytes)` for every file in the named folders of the
// fuzzers' directory (a missing folder has none), and returns how many
// files there were.
template <typename Check>
std::size_t replay_fuzz_inputs(std::initializer_list<const char*> folders,
                               Check check) {
  std::size_t replayed = 0;
  for (const char* folder : folders) {
    const auto path = std::filesystem::path(FISHBOWL_FUZZ_DIR) / folder;
    if (!std::filesystem::exists(path)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      std::ifstream file(entry.path(), std::ios::binary);
      check(entry.path(),
            std::string(std::istreambuf_iterator<char>(file), {}));
      ++replayed;
    }
  }
  return replayed;
}

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_REPLAY_HPP_
