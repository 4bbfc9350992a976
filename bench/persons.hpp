#ifndef FISHBOWL_BENCH_PERSONS_HPP_
#define FISHBOWL_BENCH_PERSONS_HPP_

// Scripted persons: each chooses the number to type at the prompt from
// what a person at the console sees and nothing else, the line that shows
// their hand and the messages of both turns.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "random.hpp"

namespace fishbowl::bench {

// What a person has seen by the time of an answer.
struct Seen {
  std::array<int, 14> cards{};     // in the hand, by rank number (1 to 13)
  std::vector<std::string> lines;  // everything else said since the last
                                   // answer, without line breaks

  int held(std::int32_t number) const {
    return cards[static_cast<std::size_t>(number)];
  }
};

// Returns what `said`, the dialogue since the last answer, shows a person.
Seen seen_in(std::string_view said);

// The openings of the four messages that settle an ask, each followed by
// the rank's text and "s.": the person's ask taken or fished, and the
// computer's.
inline constexpr std::string_view kComputerHas = "Computer has ";
inline constexpr std::string_view kComputerLacks = "Computer does not have ";
inline constexpr std::string_view kHumanHas = "Human has ";
inline constexpr std::string_view kHumanLacks = "Human does not have ";

// Returns the number of the rank that `line` names after `opening`, or 0
// when the line does not start so or names no rank (as "Xs." does).
std::int32_t rank_after(std::string_view line, std::string_view opening);

// A scripted person: returns the number to type, from what was seen and
// with `random` for its own chances.  May remember earlier answers.
using Person = std::function<std::int32_t(const Seen&, Random&)>;

// How a person chooses between ranks that its rule rates alike: the one of
// the lowest number, or one at random.
enum class Ties { LOWEST, RANDOM };

// Asks for ranks uniformly at random.
Person random_person();
// Asks for the rank held most; with an empty hand, at random.
Person most_person(Ties ties = Ties::LOWEST);
// Asks for the rank held fewest of, which is one held none of while the
// hand lacks a rank.
Person fewest_person(Ties ties = Ties::LOWEST);
// Asks back the rank the computer just took, else at random.
Person ask_back_person();
// Remembers the ranks the computer has shown, by asking for them or being
// handed them, and forgets those it has had to give up or said it lacks;
// asks for a remembered one first (the one held most), else the rank held
// most.
Person remembering_person();

// Asks back the rank the computer just took, else the rank held most (at
// random with an empty hand).
Person ask_back_most_person(Ties ties = Ties::LOWEST);
// Asks back the rank the computer just took, else the rank held fewest of.
Person ask_back_fewest_person(Ties ties = Ties::LOWEST);

// How often the human-like person's attention lapses, in percent.
struct Lapses {
  // At each answer, the chance that each rank it remembers is forgotten: a
  // rank stays in mind for ten answers on average, or until three newer
  // asks push it out.
  int forget_percent = 10;
  // At each answer, the chance that it asks for another rank it holds than
  // the one its rule chose.
  int slip_percent = 5;
};

// Remembers the last three ranks the computer asked for, taken or not, and
// asks for one of them it now holds (the latest first), else for the rank
// held most (at random with an empty hand); forgets and slips as `lapses`
// says.
Person human_like_person(Ties ties = Ties::LOWEST, Lapses lapses = {});

// Keeps books on the cards (see books.hpp) that trust the rule that a
// player asks only for a rank it holds, wherever the dialogue leaves room
// for it.  Asks for a rank whose set it completes for certain; else, unless
// forty cycles have passed without a draw, takes back the rank its books
// say the computer holds most of; else fishes with 0, a rank nobody holds,
// so that its asks never show what it holds.
Person expert_person();

// Keeps books from the dialogue alone, trusting no rule.  Asks for a rank
// whose set it completes for certain; fishes with 0 once ten cycles have
// passed without a draw; else takes back what the computer surely holds,
// most first, or asks for the rank it holds most of among those the
// computer may hold, or fishes with 0.
Person counting_person();

// Keeps the expert's books and plays as the expert does, but fishes by
// asking, at random, for a rank it holds none of that the computer may
// hold: a chance at the computer's cards, and a false show of its own.
Person bluffing_person();

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_PERSONS_HPP_
