#ifndef FISHBOWL_BENCH_DIALOGUE_HPP_
#define FISHBOWL_BENCH_DIALOGUE_HPP_

// The dialogue as a person at the console reads it: the line that shows
// their hand, the messages of both turns, and, at a verbose table, the
// line of scores and counts, the card they draw and every set laid down.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fishbowl::bench {

// What a verbose table's line before the hand shows: the scores, the
// cards in the computer's hand and the cards left in the deck.  A plain
// value.
struct TableLine {
  int human_score = 0;
  int computer_score = 0;
  int computer_cards = 0;
  int deck = 0;
};

// What a person has seen by the time of an answer.  A plain value.
struct Seen {
  std::array<int, 14> cards{};     // in the hand, by rank number (1 to 13)
  std::vector<std::string> lines;  // everything else said since the last
                                   // answer, without line breaks, in order

  // What a verbose table shows beside that; a plain table shows none of
  // it.
  std::optional<TableLine> table;  // the line before the hand
  std::int32_t drawn = 0;  // the rank number of the card the person drew
  std::vector<std::int32_t> person_laid_down;    // the ranks' numbers,
  std::vector<std::int32_t> computer_laid_down;  // in the order laid

  // Returns the person's cards of rank `number`.
  // Requires: 1 <= number <= 13.
  int held(std::int32_t number) const;
};

// Returns what `said`, the dialogue since the last answer, shows a person.
// A line it does not know is kept in `lines` and read no further.
Seen seen_in(std::string_view said);

// The openings of the four messages that settle an ask, each followed by
// the rank's text and "s.": the person's ask taken or fished, and the
// computer's.
inline constexpr std::string_view kComputerHas = "Computer has ";
inline constexpr std::string_view kComputerLacks = "Computer does not have ";
inline constexpr std::string_view kHumanHas = "Human has ";
inline constexpr std::string_view kHumanLacks = "Human does not have ";

// The openings of what a verbose table adds: the card the person drew
// (followed by the card and "."), and a set laid down (followed by the
// rank's text and "s.").
inline constexpr std::string_view kHumanDraws = "Human draws ";
inline constexpr std::string_view kHumanLaysDown = "Human lays down ";
inline constexpr std::string_view kComputerLaysDown = "Computer lays down ";

// Returns the number of the rank that `line` names after `opening`, or 0
// when the line does not start so or names no rank (as "Xs." does).
std::int32_t rank_after(std::string_view line, std::string_view opening);

// Returns the rank the computer took from the person in `seen`, or 0.
std::int32_t taken(const Seen& seen);

// Returns the rank the computer asked for in `seen`, taken or not, or 0.
std::int32_t computer_asked(const Seen& seen);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_DIALOGUE_HPP_
