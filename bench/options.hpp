#ifndef FISHBOWL_BENCH_OPTIONS_HPP_
#define FISHBOWL_BENCH_OPTIONS_HPP_

// What `opponents` is asked to play, and how to show it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fishbowl::bench {

// Which of the family a run plays.
enum class Persons { ALL, TUNING, HELD_OUT };

// The command line of `opponents`, read.  A plain value.
struct Options {
  long games = 10000;       // a pairing, each seeded apart
  std::uint64_t first = 1;  // the first game's seed
  std::string persons;      // words apart by commas; empty for all
  std::string computers;    // likewise
  Persons which = Persons::ALL;
  bool verbose = false;  // the verbose table, which shows every set
  bool brief = false;    // a short line a pairing
  bool check = false;    // fail where the smart computer looks foolish
};

// The usage line.
inline constexpr std::string_view kUsage =
    "usage: opponents [GAMES] [--first SEED] [--persons WORDS] "
    "[--computers WORDS] [--tuning | --held-out] [--verbose] [--brief] "
    "[--check]\n";

// Returns the options `argv` gives, or nothing when it gives one that is
// not an option or a count of games above 0.
std::optional<Options> read_options(int argc, char* argv[]);

// Returns whether `name` holds one of `words`, apart by commas; every
// name does when there are none.
bool named(std::string_view name, std::string_view words);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_OPTIONS_HPP_
