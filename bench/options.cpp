/*
 * Reads the command line in one pass, left to right, so a later argument overrides an earlier one.
 * Word lists are stored as typed and split only when a name is matched.
 */
#include "options.hpp"

#include <cstdlib>

namespace fishbowl::bench {

std::optional<Options> read_options(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--first" && has_value) {
      options.first = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--persons" && has_value) {
      options.persons = argv[++i];
    } else if (arg == "--computers" && has_value) {
      options.computers = argv[++i];
    } else if (arg == "--tuning") {
      options.which = Persons::TUNING;
    } else if (arg == "--held-out") {
      options.which = Persons::HELD_OUT;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--brief") {
      options.brief = true;
    } else if (arg == "--check") {
      options.check = true;
    } else {
      // A value flag that comes last lands here too: atol finds no digits in "--first" and gives
      // 0, which is refused.
      options.games = std::atol(argv[i]);
      if (options.games <= 0) return std::nullopt;
    }
  }
  return options;
}

bool named(std::string_view name, std::string_view words) {
  if (words.empty()) return true;
  for (std::string_view rest = words; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    if (name.find(rest.substr(0, comma)) != std::string_view::npos) {
      return true;
    }
    // From "a,b" this drops two characters and leaves "b"; with no comma left it drops the rest
    // and ends the loop.
    rest.remove_prefix(comma == std::string_view::npos ? rest.size()
                                                       : comma + 1);
  }
  return false;
}

}  // namespace fishbowl::bench
