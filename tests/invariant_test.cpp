// Thousands of whole games with random answers, checked at the start of
// every cycle for what must always hold.

#include <algorithm>
#include <array>
#include <sstream>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "card_text.hpp"
#include "dialogue.hpp"
#include "game.hpp"

namespace fishbowl {
namespace {

// Returns an endless source of random answers: mostly real ranks, as
// numbers and as letters, but also out-of-range numbers, blank lines and
// garbage.
Input::Source random_answers(std::uint64_t seed) {
  return [random = Random(seed)](std::span<char> block) mutable {
    static constexpr std::array<std::string_view, 26> kAnswers{
        "1\n",  "2\n",  "3\n",  "4\n",   "5\n",    "6\n",     "7\n",
        "8\n",  "9\n",  "10\n", "11\n",  "12\n",   "13\n",    "a\n",
        "J\n",  "q\n",  "K\n",  " 7 \n", "0\n",    "14\n",    "-3\n",
        "\n",   "  \n", "seven\n", "99999999999\n", "\u3000" "9\r\n"};
    const auto pick = random.uniform(0, kAnswers.size() - 1);
    const std::string_view line = kAnswers[static_cast<std::size_t>(pick)];
    return static_cast<std::size_t>(
        line.copy(block.data(), std::min(line.size(), block.size())));
  };
}

// Checks that each of the 52 cards is in exactly one place: a hand, the
// deck, or one of the sets the scores count, four cards to a point.
void expect_every_card_in_one_place(const Game& game) {
  std::array<int, 16 * 8> places{};
  auto index = [](Card card) {
    return static_cast<std::size_t>(card.card_rank) * 8 +
           static_cast<std::size_t>(card.card_suit);
  };
  std::size_t held = 0;
  for (const auto* cards : {&game.human().hand(), &game.computer().hand(),
                            &game.deck().cards()}) {
    for (const Card card : *cards) ++places[index(card)];
    held += cards->size();
  }
  std::array<int, 16> missing_of_rank{};
  std::size_t counted = 0;
  for (const Card card : new_deck_order()) {
    const int place = places[index(card)];
    ASSERT_LE(place, 1) << testing::text(card) << " is in two places";
    counted += static_cast<std::size_t>(place);
    if (place == 0) ++missing_of_rank[static_cast<std::size_t>(card.card_rank)];
  }
  ASSERT_EQ(counted, held) << "a card that no deck holds";
  std::uint32_t sets = 0;
  for (const int missing : missing_of_rank) {
    ASSERT_TRUE(missing == 0 || missing == 4) << "part of a set left the game";
    sets += missing == 4 ? 1U : 0U;
  }
  ASSERT_EQ(sets, game.human_score() + game.computer_score());
  ASSERT_LE(game.human_score(), 13U);
  ASSERT_LE(game.computer_score(), 13U);
}

TEST(WholeGames, KeepEveryCardAndEndWithAFairReport) {
  constexpr int kGames = 3000;
  constexpr int kMostCycles = 2000;
  for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Input in(random_answers(seed));
    std::ostringstream out;
    Random random(seed);
    Game game(Console{in, out}, random);
    int cycles = 0;
    // The cycle loop of Game::play, with a look at every start.
    while (!game.deck().empty()) {
      expect_every_card_in_one_place(game);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_LT(++cycles, kMostCycles) << "the game does not end";
      game.human_turn();
      game.computer_turn();
      out.str("");
    }
    expect_every_card_in_one_place(game);
    if (::testing::Test::HasFatalFailure()) return;
    game.play();
    ASSERT_EQ(out.str(), testing::expected_report(game.human_score(),
                                                  game.computer_score()));
  }
}

}  // namespace
}  // namespace fishbowl
