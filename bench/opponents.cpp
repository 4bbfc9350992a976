// Plays many seeded games between each computer and several scripted
// persons, through the same Game the real program plays, and prints how
// each pairing went: the computer's wins, ties and losses, and the games
// that passed 1,000 cycles (stopped there, and counted apart), with how
// many of those the computer could still have ended: games in which, at
// one of its last 100 turns, the person lacked a rank, so that an ask of
// it would have drawn a card.
//
// Beside the game's two computers plays a yardstick that no player meets:
// a computer that sees the person's hand.
//
// Usage: opponents [GAMES]   (10000 games a pairing unless told)
//
// A scripted person sees what a person sees and nothing else: the line
// that shows their hand, and the messages of both turns.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game.hpp"
#include "persons.hpp"
#include "strategy.hpp"

namespace fishbowl {
namespace {

using bench::Person;
using bench::Seen;

constexpr int kMostCycles = 1000;
constexpr int kLastTurns = 100;

// A computer as this program plays it, given the person's hand as well;
// only the yardstick looks at it.
using Computer =
    std::function<std::int32_t(const ComputerView&, Random&, const Player&)>;

Computer playing(Strategy strategy) {
  return [strategy](const ComputerView& view, Random& random,
                    const Player&) mutable { return strategy(view, random); };
}

// A hand's cards of each rank, by the rank's value.
using Counts = std::array<int, 15>;

Counts counted(const std::vector<Card>& hand) {
  Counts held{};
  for (const Card card : hand) ++held[static_cast<std::size_t>(card.card_rank)];
  return held;
}

int of(const Counts& held, std::int32_t number) {
  return held[static_cast<std::size_t>(number_to_rank(number))];
}

// Returns whether the person lacks a card of some rank.
bool lacks_a_rank(const Player& person) {
  const Counts held = counted(person.hand());
  for (std::int32_t n = 1; n <= 13; ++n) {
    if (of(held, n) == 0) return true;
  }
  return false;
}

// The yardstick: completes a set where it can, else goes fishing wherever
// the person lacks a rank, else asks for a rank it holds none of (cards
// asked back cost it nothing), else for any; equals at random.
Computer seeing_computer() {
  return [](const ComputerView& view, Random& random, const Player& person) {
    const Counts theirs = counted(person.hand());
    const Counts mine = counted(view.hand);
    Wants wants{};
    for (std::int32_t n = 1; n <= 13; ++n) {
      const int held = of(mine, n);
      const int their = of(theirs, n);
      int& wanted = wants[static_cast<std::size_t>(n - 1)];
      if (held > 0 && held + their == 4) {
        wanted = 3;
      } else if (their == 0) {
        wanted = 2;
      } else if (held == 0) {
        wanted = 1;
      }
    }
    return most_wanted(wants, random);
  };
}

// How the games of one pairing ended, counted from the computer's side.
struct Outcome {
  int wins = 0, ties = 0, losses = 0, endless = 0, could_end = 0;
};

// Plays one game and adds its end to `outcome`.
void play_one(std::uint64_t seed, Computer computer, Person person,
              Outcome& outcome) {
  std::ostringstream said;
  Random person_random(seed ^ 0x5eed5eed5eedULL);
  int cycles = 0;
  Input in([&](std::span<char> block) -> std::size_t {
    if (++cycles > kMostCycles) return 0;
    const Seen seen = bench::seen_in(said.str());
    said.str("");
    const std::string answer =
        std::to_string(person(seen, person_random)) + "\n";
    return answer.copy(block.data(), block.size());
  });
  Random random(seed);
  const Player* person_hand = nullptr;  // the game's, once dealt
  int last_open = 0;  // the last cycle in which the computer could fish
  Game game(Console{in, said}, random,
            [&](const ComputerView& view, Random& picks) {
              if (lacks_a_rank(*person_hand)) last_open = cycles;
              return computer(view, picks, *person_hand);
            });
  person_hand = &game.human();
  try {
    game.play();
  } catch (const InputEnded&) {
    ++outcome.endless;
    if (last_open > kMostCycles - kLastTurns) ++outcome.could_end;
    return;
  }
  if (game.computer_score() > game.human_score()) {
    ++outcome.wins;
  } else if (game.computer_score() < game.human_score()) {
    ++outcome.losses;
  } else {
    ++outcome.ties;
  }
}

}  // namespace
}  // namespace fishbowl

int main(int argc, char* argv[]) {
  using namespace fishbowl;
  const long games = argc > 1 ? std::atol(argv[1]) : 10000;
  if (games <= 0) {
    std::fprintf(stderr, "usage: opponents [GAMES]\n");
    return 2;
  }
  const std::pair<const char*, Person (*)()> persons[] = {
      {"random asks", bench::random_person},
      {"the rank held most", [] { return bench::most_person(); }},
      {"the rank held most, random ties",
       [] { return bench::most_person(bench::Ties::RANDOM); }},
      {"the rank held fewest", [] { return bench::fewest_person(); }},
      {"the rank held fewest, random ties",
       [] { return bench::fewest_person(bench::Ties::RANDOM); }},
      {"asks back what was taken", bench::ask_back_person},
      {"remembers the computer's ranks", bench::remembering_person},
      {"asks back, else the rank held most",
       [] { return bench::ask_back_most_person(); }},
      {"asks back, else the rank held most, random ties",
       [] { return bench::ask_back_most_person(bench::Ties::RANDOM); }},
      {"asks back, else the rank held fewest",
       [] { return bench::ask_back_fewest_person(); }},
      {"asks back, else the rank held fewest, random ties",
       [] { return bench::ask_back_fewest_person(bench::Ties::RANDOM); }},
      {"human-like", [] { return bench::human_like_person(); }},
      {"human-like, random ties",
       [] { return bench::human_like_person(bench::Ties::RANDOM); }},
      {"expert", bench::expert_person},
      {"held out: counts cards, asks its most-held", bench::counting_person},
      {"held out: bluffs with ranks it lacks", bench::bluffing_person},
  };
  const std::pair<const char*, Computer> computers[] = {
      {"random", playing(random_strategy())},
      {"smart", playing(smart_strategy())},
      {"sees the person's hand", seeing_computer()},
  };
  // Every pairing is played apart, on as many threads as the machine has
  // cores; the table comes out in order all the same.
  constexpr std::size_t kPairings = std::size(persons) * std::size(computers);
  std::array<Outcome, kPairings> outcomes{};
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t at = next++; at < kPairings; at = next++) {
      const auto& computer = computers[at % std::size(computers)].second;
      const auto make_person = persons[at / std::size(computers)].second;
      for (long game = 1; game <= games; ++game) {
        play_one(static_cast<std::uint64_t>(game), computer, make_person(),
                 outcomes[at]);
      }
    }
  };
  std::vector<std::thread> workers;
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  std::printf(
      "| person | computer | wins | ties | losses | past %d cycles | "
      "of those, the computer could fish |\n",
      kMostCycles);
  std::printf("| --- | --- | --- | --- | --- | --- | --- |\n");
  for (std::size_t at = 0; at < kPairings; ++at) {
    const Outcome& outcome = outcomes[at];
    std::printf("| %s | %s | %d | %d | %d | %d | %d |\n",
                persons[at / std::size(computers)].first,
                computers[at % std::size(computers)].first, outcome.wins,
                outcome.ties, outcome.losses, outcome.endless,
                outcome.could_end);
  }
  return 0;
}
