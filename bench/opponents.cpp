// Plays many seeded games between each computer and several scripted
// persons, through the same Game the real program plays, and prints how
// each pairing went: the computer's wins, ties and losses, the share of
// the finished games it won with its 95% interval, and the games that
// passed 1,000 cycles (stopped there, and counted apart), with how many of
// those the computer could still have ended: games in which, at one of its
// turns since the last card was drawn, the person lacked a rank, so that
// an ask for it would have drawn one.  Last, how often the computer asked
// again for the rank it had just asked for in vain, before the person drew
// a card or took some of that rank, and after.
//
// Beside the game's two computers plays a yardstick that no player meets:
// a computer that sees the person's hand.
//
// Usage: opponents [GAMES] [--first SEED] [--persons WORDS]
//                  [--computers WORDS] [--check]
// GAMES games a pairing (10000 unless told), seeded from SEED on (1); only
// the persons and computers whose names hold one of the words, apart by
// commas; with --check, the status is 1 if the smart computer ever asked
// again in vain before the person drew, or could have ended a game that
// went on.
//
// A scripted person sees what a person sees and nothing else: the line
// that shows their hand, and the messages of both turns.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game.hpp"
#include "match.hpp"
#include "persons.hpp"
#include "strategy.hpp"

namespace fishbowl {
namespace {

using bench::Person;
using bench::Seen;

constexpr int kMostCycles = 1000;

// The person's hand as the game holds it, once the game has dealt it.
struct PersonHand {
  const Player* player = nullptr;

  const Player& operator*() const { return *player; }
};

// Makes a computer for one game, given the person's hand, which only the
// yardstick looks at.
using MakeComputer = std::function<Strategy(const PersonHand& person)>;

MakeComputer playing(Strategy (*make)()) {
  return [make](const PersonHand&) { return make(); };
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
MakeComputer seeing_computer() {
  return [](const PersonHand& person) {
    return Strategy([&person](const ComputerView& view, Random& random) {
      const Counts theirs = counted((*person).hand());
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
    });
  };
}

// How the games of one pairing ended, counted from the computer's side,
// and how often the computer asked again for a rank the person had just
// said they lacked.
struct Outcome {
  int wins = 0, ties = 0, losses = 0, endless = 0, could_end = 0;
  long asks = 0;
  long repeated_before_draw = 0;  // the person had not drawn since
  long repeated_after_draw = 0;
};

// Stands between the game and a computer and watches it: counts its
// repeated failed asks, and notes whether, since the last card was drawn,
// the person has lacked a rank at one of its turns.
class Watched {
 public:
  Watched(Strategy computer, const PersonHand& person, bool& could_fish,
          Outcome& outcome)
      : computer_(std::move(computer)),
        person_(person),
        could_fish_(could_fish),
        outcome_(outcome) {}

  void hear(const Ask& ask) {
    // In a game that goes on for ever the deck is never empty, so an ask
    // that nobody handed anything over for drew a card.
    if (ask.handed_over == 0) could_fish_ = false;
    if (ask.asker == Side::COMPUTER) {
      failed_ = ask.handed_over == 0 ? ask.rank : Rank::None;
      person_drew_ = false;
    } else if (ask.handed_over == 0) {
      person_drew_ = true;
    } else if (ask.rank == failed_) {
      // They took the computer's cards of that rank, so it may take them
      // back: no longer an ask they have refused.
      failed_ = Rank::None;
    }
    computer_.hear(ask);
  }

  std::int32_t choose(const ComputerView& view, Random& random) {
    if (lacks_a_rank(*person_)) could_fish_ = true;
    const std::int32_t pick = computer_.choose(view, random);
    ++outcome_.asks;
    if (failed_ != Rank::None && number_to_rank(pick) == failed_) {
      ++(person_drew_ ? outcome_.repeated_after_draw
                      : outcome_.repeated_before_draw);
    }
    return pick;
  }

 private:
  Strategy computer_;
  const PersonHand& person_;
  bool& could_fish_;
  Outcome& outcome_;
  Rank failed_ = Rank::None;  // the computer's last ask, if it failed
  bool person_drew_ = false;  // since that ask
};

// Plays one game and adds its end to `outcome`.
void play_one(std::uint64_t seed, const MakeComputer& make_computer,
              Person person, Outcome& outcome) {
  std::ostringstream said;
  Random person_random(seed ^ 0x5eed5eed5eedULL);
  int cycles = 0;
  Input in(bench::answers_of(std::move(person), said, person_random, cycles,
                             kMostCycles));
  Random random(seed);
  PersonHand person_hand;
  bool could_fish = false;  // since the last draw
  Game game(Console{in, said}, random,
            Strategy(Watched(make_computer(person_hand), person_hand,
                             could_fish, outcome)));
  person_hand.player = &game.human();
  if (game.play()) {  // the person's answers ran out first
    ++outcome.endless;
    if (could_fish) ++outcome.could_end;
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

// Returns the share of `hits` in `trials`, and the 95% interval around it
// (Wilson's score interval), as percentages.
std::string share(long hits, long trials) {
  if (trials == 0) return "-";
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(hits) / n;
  constexpr double z = 1.959964;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half =
      z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f%% (%.1f-%.1f)", 100 * p,
                100 * (centre - half), 100 * (centre + half));
  return text;
}

}  // namespace
}  // namespace fishbowl

int main(int argc, char* argv[]) {
  using namespace fishbowl;
  long games = 10000;
  std::uint64_t first = 1;
  std::string only_persons, only_computers;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--first" && i + 1 < argc) {
      first = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--persons" && i + 1 < argc) {
      only_persons = argv[++i];
    } else if (arg == "--computers" && i + 1 < argc) {
      only_computers = argv[++i];
    } else if (arg == "--check") {
      check = true;
    } else {
      games = std::atol(argv[i]);
      if (games <= 0) {
        std::fprintf(stderr,
                     "usage: opponents [GAMES] [--first SEED] "
                     "[--persons WORDS] [--computers WORDS] [--check]\n");
        return 2;
      }
    }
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
  const std::pair<const char*, MakeComputer> computers[] = {
      {"random", playing(random_strategy)},
      {"smart", playing(smart_strategy)},
      {"sees the person's hand", seeing_computer()},
  };
  // The pairings asked for: every one, or those whose names contain one
  // of the words given (apart by commas).
  const auto wanted = [](std::string_view name, std::string_view words) {
    if (words.empty()) return true;
    for (std::string_view rest = words; !rest.empty();) {
      const std::size_t comma = rest.find(',');
      if (name.find(rest.substr(0, comma)) != std::string_view::npos) {
        return true;
      }
      rest.remove_prefix(comma == std::string_view::npos ? rest.size()
                                                         : comma + 1);
    }
    return false;
  };
  std::vector<std::pair<std::size_t, std::size_t>> pairings;
  for (std::size_t p = 0; p < std::size(persons); ++p) {
    for (std::size_t c = 0; c < std::size(computers); ++c) {
      if (wanted(persons[p].first, only_persons) &&
          wanted(computers[c].first, only_computers)) {
        pairings.emplace_back(p, c);
      }
    }
  }
  // The games are played in batches on as many threads as the machine has
  // cores; each game's seed fixes it, so the table comes out the same.
  constexpr long kBatch = 25;
  const long batches = (games + kBatch - 1) / kBatch;
  std::vector<Outcome> outcomes(pairings.size() *
                                static_cast<std::size_t>(batches));
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t at = next++; at < outcomes.size(); at = next++) {
      const auto [p, c] = pairings[at % pairings.size()];
      const long batch = static_cast<long>(at / pairings.size());
      for (long game = batch * kBatch;
           game < std::min(games, (batch + 1) * kBatch); ++game) {
        play_one(first + static_cast<std::uint64_t>(game), computers[c].second,
                 persons[p].second(), outcomes[at]);
      }
    }
  };
  std::vector<std::thread> workers;
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  int status = 0;
  std::printf(
      "| person | computer | wins | ties | losses | wins of the finished "
      "games (95%% interval) | past %d cycles | of those, the computer "
      "could fish | its failed asks repeated before the person drew | "
      "after |\n",
      kMostCycles);
  std::printf(
      "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n");
  for (std::size_t at = 0; at < pairings.size(); ++at) {
    Outcome sum;
    for (std::size_t b = at; b < outcomes.size(); b += pairings.size()) {
      const Outcome& o = outcomes[b];
      sum.wins += o.wins;
      sum.ties += o.ties;
      sum.losses += o.losses;
      sum.endless += o.endless;
      sum.could_end += o.could_end;
      sum.asks += o.asks;
      sum.repeated_before_draw += o.repeated_before_draw;
      sum.repeated_after_draw += o.repeated_after_draw;
    }
    std::printf(
        "| %s | %s | %d | %d | %d | %s | %d | %d | %ld | %ld |\n",
        persons[pairings[at].first].first, computers[pairings[at].second].first,
        sum.wins, sum.ties, sum.losses,
        share(sum.wins, sum.wins + sum.ties + sum.losses).c_str(), sum.endless,
        sum.could_end, sum.repeated_before_draw, sum.repeated_after_draw);
    const bool smart =
        std::string_view(computers[pairings[at].second].first) == "smart";
    if (check && smart && (sum.repeated_before_draw > 0 || sum.could_end > 0)) {
      std::fprintf(stderr,
                   "the smart computer asked again in vain, or let a game "
                   "go on that it could have ended, against %s\n",
                   persons[pairings[at].first].first);
      status = 1;
    }
  }
  return status;
}
