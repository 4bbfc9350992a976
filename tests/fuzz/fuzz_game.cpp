// libFuzzer entry: arbitrary bytes as a whole game, the first eight
// seeding its generator and the rest all that the person types.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game_properties.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string broken = fishbowl::testing::check_game(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "a game broke a rule: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
