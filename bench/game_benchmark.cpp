// What a game costs in-process: the deal, a whole game with scripted
// answers, and a single turn, all writing to a stream that discards.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "answer.hpp"
#include "computer/smart_computer.hpp"
#include "game.hpp"
#include "input.hpp"
#include "match.hpp"
#include "persons.hpp"
#include "tests/dialogue.hpp"
#include "tests/string_source.hpp"

namespace fishbowl {
namespace {

using testing::string_source;

// Formats everything and keeps nothing, so that the figures include the
// cost of writing the dialogue but not of storing it.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override {
    return count;
  }
};

// Asks for every rank in turn, then goes on asking.  A game ends long
// before the lines do.
std::string scripted_answers() {
  std::string answers;
  for (int round = 0; round < 100; ++round) {
    for (int rank = 1; rank <= 13; ++rank)
      answers += std::to_string(rank) + '\n';
  }
  return answers;
}

void BM_Deal(benchmark::State& state) {
  Input in(string_source(""));
  Discard discard;
  std::ostream out(&discard);
  Random random(1);
  for (auto _ : state) {
    Game game(Console{in, out}, random, random_strategy());
    benchmark::DoNotOptimize(game.deck().size());
  }
}
BENCHMARK(BM_Deal);

void BM_WholeGame(benchmark::State& state) {
  const std::string answers = scripted_answers();
  Discard discard;
  std::ostream out(&discard);
  std::uint64_t seed = 0;
  std::int64_t turns = 0;
  for (auto _ : state) {
    Input in(string_source(answers));
    Random random(++seed);
    Game game(Console{in, out}, random, random_strategy());
    game.play();
    // Each turn of the person took one line.
    turns += std::count(answers.begin(), answers.end(), '\n') -
             std::count(in.peek().begin(), in.peek().end(), '\n');
  }
  state.counters["person's turns"] = benchmark::Counter(
      static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame);

// One turn of the person, who always goes fishing: a fresh game is dealt,
// untimed, whenever the deck runs out.
void BM_HumanTurn(benchmark::State& state) {
  const std::string& answers = testing::fishing_answers();
  Discard discard;
  std::ostream out(&discard);
  Random random(1);
  std::optional<Input> in;
  std::optional<Game> game;
  for (auto _ : state) {
    if (!game || game->deck().empty()) {
      state.PauseTiming();
      game.reset();
      in.emplace(string_source(answers));
      game.emplace(Console{*in, out}, random, random_strategy());
      state.ResumeTiming();
    }
    game->human_turn();
  }
}
BENCHMARK(BM_HumanTurn);

// A computer whose every choice is timed.
struct Timed {
  Strategy computer;
  std::vector<double>& microseconds;

  void hear(const Ask& ask) { computer.hear(ask); }
  std::int32_t choose(const ComputerView& view, Random& random) {
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t pick = computer.choose(view, random);
    microseconds.push_back(std::chrono::duration<double, std::micro>(
                               std::chrono::steady_clock::now() - start)
                               .count());
    return pick;
  }
};

// The smart computer's choices over whole games against the expert and
// the human-like person, each timed: a person must never wait for the
// computer, and the table of how it fares must stay quick to remake.
// Reports the median, the 99th percentile and the longest of them, and the
// bytes of the computer's memory, which no game makes grow.
void BM_SmartChoice(benchmark::State& state) {
  std::vector<double> microseconds;
  for (auto _ : state) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      for (bench::Person (*person)() :
           {+[] { return bench::expert_person(); },
            +[] { return bench::human_like_person(); }}) {
        std::ostringstream said;
        Random person_random(seed);
        int answers = 0;
        Input in(
            bench::answers_of(person(), said, person_random, answers, 1000));
        Random random(seed);
        Game game(Console{in, said}, random,
                  Strategy(Timed{smart_strategy(), microseconds}));
        game.play();  // may stop when the answers run out
      }
    }
  }
  std::sort(microseconds.begin(), microseconds.end());
  const auto at = [&](double share) {
    return microseconds[static_cast<std::size_t>(
        share * static_cast<double>(microseconds.size() - 1))];
  };
  state.counters["choices"] = static_cast<double>(microseconds.size());
  state.counters["median us"] = at(0.5);
  state.counters["p99 us"] = at(0.99);
  state.counters["longest us"] = microseconds.back();
  state.counters["memory bytes"] = sizeof(SmartComputer);
}
BENCHMARK(BM_SmartChoice)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reads one answer line of 10 MB as the person's input arrives in blocks:
// letters, which ask for no rank; zeros before a 7, which ask for sevens;
// digits, a number past 32 bits after the first ten; blanks before a 7;
// and a two-byte character, which each go through the UTF-8 decoder.
void BM_LongAnswerLine(benchmark::State& state, const std::string& shape) {
  std::string line;
  while (line.size() < 10'000'000) line += shape;
  line += "7\n";
  for (auto _ : state) {
    // Hands out the line without copying it first, as a pipe would.
    Input in([&line, next = std::size_t{0}](std::span<char> block) mutable {
      const std::size_t count = line.copy(block.data(), block.size(), next);
      next += count;
      return count;
    });
    benchmark::DoNotOptimize(read_answer(in).kind);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(line.size()));
}
BENCHMARK_CAPTURE(BM_LongAnswerLine, letters, std::string("x"));
BENCHMARK_CAPTURE(BM_LongAnswerLine, zeros, std::string("0"));
BENCHMARK_CAPTURE(BM_LongAnswerLine, digits, std::string("7"));
BENCHMARK_CAPTURE(BM_LongAnswerLine, blanks, std::string(" "));
BENCHMARK_CAPTURE(BM_LongAnswerLine, two_byte_characters,
                  std::string("\u00E9"));

}  // namespace
}  // namespace fishbowl

BENCHMARK_MAIN();
