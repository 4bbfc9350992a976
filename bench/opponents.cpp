// Plays many seeded games between each computer and a family of scripted
// persons, through the same Game the real program plays, and prints how
// each pairing went (see report.hpp for what a row says).
//
// Usage: opponents [GAMES] [--first SEED] [--persons WORDS]
//                  [--computers WORDS] [--tuning | --held-out] [--verbose]
//                  [--brief] [--check]
// GAMES games a pairing (10000 unless told), seeded from SEED on (1); only
// the persons and computers whose names hold one of the words, apart by
// commas, and only the persons to tune against or those held out; at the
// verbose table, which shows every set laid down; one short line a
// pairing with --brief; with --check, the status is 1 if the smart
// computer ever asked again in vain before the person drew, asked for a
// rank out of play in sight of both, or could have ended a game that went
// on.
//
// A scripted person sees what a person sees and nothing else: the line
// that shows their hand, and the messages of both turns.

#include <cstdio>
#include <vector>

#include "family.hpp"
#include "options.hpp"
#include "pairings.hpp"
#include "report.hpp"

namespace fishbowl::bench {
namespace {

// Returns the pairings `options` ask for, every person with every
// computer, the persons first.
std::vector<Pairing> chosen(const std::vector<Entrant>& family,
                            const std::vector<Opponent>& computers,
                            const Options& options) {
  std::vector<Pairing> pairings;
  for (std::size_t p = 0; p < family.size(); ++p) {
    const bool in_set =
        options.which == Persons::ALL ||
        family[p].held_out == (options.which == Persons::HELD_OUT);
    if (!in_set || !named(family[p].name, options.persons)) continue;
    for (std::size_t c = 0; c < computers.size(); ++c) {
      if (named(computers[c].name, options.computers)) {
        pairings.push_back({p, c});
      }
    }
  }
  return pairings;
}

}  // namespace
}  // namespace fishbowl::bench

int main(int argc, char* argv[]) {
  using namespace fishbowl::bench;
  const std::optional<Options> options = read_options(argc, argv);
  if (!options) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }
  const std::vector<Entrant> everyone = family();
  const std::vector<Opponent> machines = computers();
  const std::vector<Pairing> pairings = chosen(everyone, machines, *options);
  const std::vector<Outcome> outcomes =
      play(everyone, machines, pairings, *options);
  const Played played{everyone, machines, pairings, outcomes};
  (options->brief ? write_brief : write_table)(stdout, played);
  return options->check && !passes_check(stderr, played) ? 1 : 0;
}
