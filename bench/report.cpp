/*
 * Turns the outcomes of played pairings into a table, brief lines or a pass/fail verdict. All
 * three go through rows(), which joins each pairing by index with its person, computer and
 * outcome, and looks up the random computer's outcome against the same person. The two writers
 * then have each Row work out its statistics as text, while the check reads the raw counters
 * alone. Rows hold references and pointers into what `played` refers to, so that data must outlive
 * them and stay in place.
 */
#include "report.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "intervals.hpp"

namespace fishbowl::bench {
namespace {

// Returns the games' lengths in rounds, a stopped game's infinite.
std::vector<double> lengths(const Outcome& outcome) {
  std::vector<double> rounds;
  rounds.reserve(outcome.rounds.size());
  for (const int length : outcome.rounds) {
    // Infinity keeps a stopped game in the sample, above every finished one: 12, kEndless, 20
    // becomes 12, infinity, 20, with median 20. Dropping it would make the games look shorter than
    // they were.
    rounds.push_back(length == kEndless ? HUGE_VAL : length);
  }
  return rounds;
}

std::string printed(const char* format, double value) {
  // snprintf cuts a text longer than 31 characters and still ends it with a null. `format` must
  // take exactly one double.
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A length in rounds: past the stop for an infinite one, unbounded for
// an interval's open end.
std::string rounds_text(double rounds) {
  if (std::isinf(rounds)) {
    return rounds > 0 ? printed(">%.0f", kMostCycles) : std::string("-");
  }
  return printed("%g", rounds);
}

std::string ratio_text(double value) {
  // NaN has no order or size to show; a quotient of two infinite medians, for one, comes out so.
  // Both special cases must come before the %.2f.
  if (std::isnan(value)) return "-";
  if (std::isinf(value)) return "inf";
  return printed("%.2f", value);
}

// A value and its interval, each written by `text`.
template <typename Text>
std::string with_interval(const std::optional<Interval>& interval, Text text) {
  if (!interval) return "-";
  // An interval open below loses its upper end too, even a finite one. One open only above is
  // still written in full, with `text` wording the infinite end.
  if (std::isinf(interval->low) && interval->low < 0) {
    return text(interval->value) + " (-)";  // too few games to bound it
  }
  return text(interval->value) + " (" + text(interval->low) + "-" +
         text(interval->high) + ")";
}

// Takes a fraction, not a percentage: 0.625 gives "62.5%".
std::string percent(double share) { return printed("%.1f%%", 100 * share); }

// What a row says of its pairing.
struct Row {
  const Entrant& person;
  const Opponent& computer;
  const Outcome& outcome;
  // Equals &outcome in the random computer's own row, which the methods below test by address to
  // avoid comparing it with itself.
  const Outcome* random = nullptr;  // the random computer's, if played
                                    // against the same person

  std::string wins() const {
    // Stopped games stay out of the share: 6 wins, 1 tie and 3 losses give 6 of 10, however many
    // games were endless.
    const long finished = outcome.wins + outcome.ties + outcome.losses;
    return with_interval(share(outcome.wins, finished), percent);
  }
  std::string median_rounds(const Outcome& of) const {
    return with_interval(median(lengths(of)), rounds_text);
  }
  std::string random_median() const {
    return random != nullptr && random != &outcome ? median_rounds(*random)
                                                   : "-";
  }
  std::string to_random() const {
    if (random == nullptr || random == &outcome) return "-";
    // Works from both samples of lengths, not from the two medians already written, so that the
    // ratio gets an interval of its own.
    return with_interval(ratio(lengths(outcome), lengths(*random)), ratio_text);
  }
};

// Returns the rows of `played`, in its order.
std::vector<Row> rows(const Played& played) {
  std::vector<Row> all;
  for (std::size_t at = 0; at < played.pairings.size(); ++at) {
    const Pairing pairing = played.pairings[at];
    // Outcomes match pairings by position, so both must have the same order and length. `random`
    // starts as null and stays so if the loop below finds no match.
    Row row{played.family[pairing.person], played.computers[pairing.computer],
            played.outcomes[at]};
    for (std::size_t other = 0; other < played.pairings.size(); ++other) {
      if (played.pairings[other].person == pairing.person &&
          played.computers[played.pairings[other].computer].name ==
              kRandomComputer) {
        // Should several pairings match, the last one counts.
        row.random = &played.outcomes[other];
      }
    }
    // The reference members let a Row be copied but not assigned, so the rows can't be sorted in
    // place.
    all.push_back(row);
  }
  return all;
}

const char* set_of(const Entrant& person) {
  return person.held_out ? "held out" : "tuning";
}

}  // namespace

void write_table(std::FILE* out, const Played& played) {
  // The heading, the rule below it and the row format each spell out 16 columns; a column added to
  // one must be added to all.
  std::fprintf(
      out,
      "| person | set | computer | wins | ties | losses | wins of the "
      "finished games (95%% interval) | past %d cycles | of those, the "
      "computer could fish | its failed asks repeated before the person "
      "drew | after | median game in rounds (95%% interval) | the random "
      "computer's | ratio to the random computer's (95%% interval) | asks "
      "out of play in sight | asks for the person's sets unseen |\n",
      kMostCycles);
  std::fprintf(out,
               "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- "
               "| --- | --- | --- | --- | --- | --- |\n");
  for (const Row& row : rows(played)) {
    const Outcome& o = row.outcome;
    // The strings made for c_str() live until the call ends, so the pointers hold while fprintf
    // reads them.
    std::fprintf(
        out,
        "| %s | %s | %s | %ld | %ld | %ld | %s | %ld | %ld | %ld | %ld | %s "
        "| %s | %s | %ld | %ld |\n",
        row.person.name.c_str(), set_of(row.person), row.computer.name.c_str(),
        o.wins, o.ties, o.losses, row.wins().c_str(), o.endless, o.could_end,
        o.repeated_before_draw, o.repeated_after_draw,
        row.median_rounds(o).c_str(), row.random_median().c_str(),
        row.to_random().c_str(), o.out_of_play, o.unseen_out_of_play);
  }
}

void write_brief(std::FILE* out, const Played& played) {
  for (const Row& row : rows(played)) {
    const Outcome& o = row.outcome;
    std::fprintf(out,
                 "%s [%s] vs %s: wins %s, median %s, x random %s, out of "
                 "play %ld, repeated %ld\n",
                 row.person.name.c_str(), set_of(row.person),
                 row.computer.name.c_str(), row.wins().c_str(),
                 row.median_rounds(o).c_str(), row.to_random().c_str(),
                 o.out_of_play, o.repeated_before_draw);
  }
}

bool passes_check(std::FILE* errors, const Played& played) {
  bool passes = true;
  for (const Row& row : rows(played)) {
    const Outcome& o = row.outcome;
    // Other computers are passed over, so the check also passes when the smart one played no
    // pairing.
    if (row.computer.name != kSmartComputer) continue;
    // Repeats after a draw and asks for ranks laid down unseen don't count against it.
    if (o.repeated_before_draw > 0 || o.could_end > 0 || o.out_of_play > 0) {
      std::fprintf(errors,
                   "the smart computer asked again in vain (%ld), asked for "
                   "a rank out of play (%ld), or let a game go on that it "
                   "could have ended (%ld), against %s\n",
                   o.repeated_before_draw, o.out_of_play, o.could_end,
                   row.person.name.c_str());
      // The loop goes on after a failure so that one run reports every failing pairing.
      passes = false;
    }
  }
  return passes;
}

}  // namespace fishbowl::bench
