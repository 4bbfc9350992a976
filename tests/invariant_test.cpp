// Thousands of whole games with random answers, checked after every turn
// for what must always hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "card_text.hpp"
#include "game.hpp"
#include "game_properties.hpp"
#include "replay.hpp"
#include "string_source.hpp"

namespace fishbowl {
namespace {

// Returns an endless source of random answers: mostly real ranks, as
// numbers and as letters, but also out-of-range numbers, blank lines and
// garbage.
Input::Source random_answers(std::uint64_t seed) {
  // The lambda owns its generator, and each call advances it, which is why it is mutable. The same
  // seed therefore gives the same run of answers.
  return [random = Random(seed)](std::span<char> block) mutable {
    // The last entry puts an ideographic space, three bytes in UTF-8, before the digit and ends in
    // CR LF. The entry of eleven nines is too large for a 32-bit integer.
    static constexpr std::array<std::string_view, 26> kAnswers{"1\n",
                                                               "2\n",
                                                               "3\n",
                                                               "4\n",
                                                               "5\n",
                                                               "6\n",
                                                               "7\n",
                                                               "8\n",
                                                               "9\n",
                                                               "10\n",
                                                               "11\n",
                                                               "12\n",
                                                               "13\n",
                                                               "a\n",
                                                               "J\n",
                                                               "q\n",
                                                               "K\n",
                                                               " 7 \n",
                                                               "0\n",
                                                               "14\n",
                                                               "-3\n",
                                                               "\n",
                                                               "  \n",
                                                               "seven\n",
                                                               "99999999999\n",
                                                               "\u3000"
                                                               "9\r\n"};
    const auto pick = random.uniform(0, kAnswers.size() - 1);
    const std::string_view line = kAnswers[static_cast<std::size_t>(pick)];
    // Each call hands over one line, cut to fit the block. Even a blank answer has its newline, so
    // a block with any room gets at least one byte and the answers never run out.
    return static_cast<std::size_t>(
        line.copy(block.data(), std::min(line.size(), block.size())));
  };
}

// With either computer, at either table: every other game is verbose.
TEST(WholeGames, KeepEveryCardInOnePlaceAndReportTheScores) {
  constexpr int kGames = 3000;
  // A bound turns a game that never empties its deck into a failure instead of a hang: at most
  // 1999 cycles are played.
  constexpr int kMostCycles = 2000;
  // Seeds 1 to 3000 play the random computer and 3001 to 6000 the smart one. Even seeds are
  // verbose, so each computer gets 1500 games of either kind.
  for (std::uint64_t seed = 1; seed <= 2 * kGames; ++seed) {
    const bool smart = seed > kGames;
    const Verbosity verbosity =
        seed % 2 == 0 ? Verbosity::VERBOSE : Verbosity::PLAIN;
    // A failure inside the loop names its game, as in "seed 3002, smart, verbose", which is enough
    // to play it again.
    SCOPED_TRACE("seed " + std::to_string(seed) + (smart ? ", smart" : "") +
                 (verbosity == Verbosity::VERBOSE ? ", verbose" : ""));
    // The answers and the game draw from separate generators started from the same seed, so
    // neither disturbs the other's sequence.
    Input in(random_answers(seed));
    std::ostringstream out;
    Random random(seed);
    Game game(Console{in, out}, random,
              smart ? smart_strategy() : random_strategy(), verbosity);
    // The deal is checked before any turn, so a fault found later belongs to the cycle just
    // played. An ASSERT that fails ends the whole test, leaving the remaining seeds unplayed.
    ASSERT_EQ(testing::check_cards(game), "");
    for (int cycles = 1; !game.deck().empty(); ++cycles) {
      ASSERT_LT(cycles, kMostCycles) << "the game does not end";
      const testing::Cycle cycle =
          testing::play_cycle(game, out, static_cast<std::uint64_t>(cycles));
      ASSERT_EQ(cycle.broken, "");
      // The answers never end, so a cycle that stops for any other reason is a failure.
      ASSERT_EQ(testing::describe(cycle.stop), "played");
    }
    ASSERT_EQ(testing::check_report(game, out), "");
  }
}

// The game fuzzer's seeds, and every input that ever broke it, replayed
// through the fuzzer's own checks.
TEST(WholeGames, KeepTheirRulesOnTheFuzzInputs) {
  const std::size_t replayed = testing::replay_fuzz_inputs(
      {"game_corpus", "game_regressions"},
      [](const auto& path, const std::string& input) {
        // EXPECT lets the remaining inputs run after one fails, and the path tells which it was.
        EXPECT_EQ(testing::check_game(input), "") << path;
      });
  // With no inputs found, the check above would never run and the test would pass without testing
  // anything.
  EXPECT_GT(replayed, 0U);
}

// A saved input deals the same game on every machine, whatever its byte
// order: the seed's bytes are read little-endian.
TEST(WholeGames, ASavedInputDealsTheSameHandOnEveryMachine) {
  std::string fishing;
  testing::replay_fuzz_inputs({"game_corpus"},
                              [&](const auto& path, const std::string& input) {
                                if (path.filename() == "fishing")
                                  fishing = input;
                              });
  ASSERT_EQ(testing::seed_of(fishing), 1U);
  // The first byte is the lowest: 01 ends up rightmost. Read the other way round, the result would
  // be 0x0102030405060708.
  ASSERT_EQ(testing::seed_of("\x01\x02\x03\x04\x05\x06\x07\x08"),
            0x0807060504030201U);
  // No turn is played here, so the game needs no answers: constructing it already deals the hands.
  Input in(testing::string_source(""));
  std::ostringstream out;
  Random random(testing::seed_of(fishing));
  const Game game(Console{in, out}, random, random_strategy());
  // The order of the cards counts too, so a change to the generator, the shuffle or the deal shows
  // up here.
  EXPECT_EQ(testing::text(game.human().hand()), "10H AH 10S 7S 5D 7D 2H");
}

}  // namespace
}  // namespace fishbowl
