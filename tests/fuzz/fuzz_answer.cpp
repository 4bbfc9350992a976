// libFuzzer entry: arbitrary bytes as the person's whole input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "answer_properties.hpp"

// Passes each input to check_answers and turns a non-empty description of a broken rule into a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string broken = fishbowl::testing::check_answers(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "answer reader broke a rule: %s\n", broken.c_str());
    // Aborting makes libFuzzer stop and save the input that failed.
    std::abort();
  }
  return 0;
}
