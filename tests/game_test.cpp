#include "game.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "card_text.hpp"
#include "dialogue.hpp"
#include "game_properties.hpp"
#include "greeting.hpp"
#include "reference_answer.hpp"
#include "string_source.hpp"

namespace fishbowl {
namespace {

using testing::cards;
using testing::describe;
using testing::kHint;
using testing::kPrompt;
using testing::string_source;
using testing::text;

// Returns a deck whose deal gives `human` and `computer` (seven cards each)
// and leaves `stock`, named from the top down.
Deck stacked(std::string_view human, std::string_view computer,
             std::string_view stock) {
  const std::vector<Card> h = cards(human);
  const std::vector<Card> c = cards(computer);
  const std::vector<Card> s = cards(stock);
  std::vector<Card> bottom_to_top(s.rbegin(), s.rend());
  for (std::size_t i = 7; i-- > 0;) {
    bottom_to_top.push_back(c.at(i));
    bottom_to_top.push_back(h.at(i));
  }
  return Deck(std::move(bottom_to_top));
}

// Returns a computer that asks for `picks` in turn, and fails the test if
// it is asked for more.
Strategy picking(std::vector<std::int32_t> picks) {
  return Strategy([picks = std::move(picks), next = std::size_t{0}](
                      const ComputerView&, Random&) mutable {
    if (next == picks.size()) {
      ADD_FAILURE() << "the computer asked more often than scripted";
      return 1;
    }
    return picks[next++];
  });
}

// A game at a table with scripted answers and picks, and a recorded
// dialogue.
struct Table {
  Table(std::string_view human, std::string_view computer,
        std::string_view stock, const std::string& answers = "",
        std::vector<std::int32_t> picks = {},
        Verbosity verbosity = Verbosity::PLAIN)
      : in(string_source(answers)),
        random(1),
        game(Console{in, out}, random, picking(std::move(picks)),
             stacked(human, computer, stock), verbosity) {}

  Input in;
  std::ostringstream out;
  Random random;
  Game game;
};

TEST(Deal, SevenCardsEachFromTheTopThePersonFirst) {
  Input in(string_source(""));
  std::ostringstream out;
  Random random(1);
  const Game game(Console{in, out}, random, random_strategy(),
                  Deck(new_deck_order()));
  EXPECT_EQ(text(game.human().hand()), "KC JC 9C 7C 5C 3C AC");
  EXPECT_EQ(text(game.computer().hand()), "QC 10C 8C 6C 4C 2C KS");
  EXPECT_EQ(game.deck().size(), 38U);
  EXPECT_EQ(out.str(), "");

  // A set dealt whole stays in the hand until a turn looks for one.
  const Table table("9H 9D 9S 9C 2C 3C 4C", "2H 3H 4H 5H 6H 7H 8H", "");
  EXPECT_EQ(table.game.human().hand().size(), 7U);
  EXPECT_EQ(table.game.human_score(), 0U);
}

TEST(Deal, AShuffledDeckDealsSevenEachAndKeepsEveryCardOnce) {
  Input in(string_source(""));
  std::ostringstream out;
  Random random(99);
  const Game game(Console{in, out}, random, random_strategy());
  EXPECT_EQ(game.human().hand().size(), 7U);
  EXPECT_EQ(game.computer().hand().size(), 7U);
  EXPECT_EQ(game.deck().size(), 38U);
  EXPECT_EQ(testing::check_cards(game), "");
}

// A seed deals the same hands on every machine, big-endian and 32-bit
// ones too, where CI runs this test as well: the seeds at both ends of
// the range and a few between.
TEST(Deal, ASeedDealsTheSameHandsOnEveryMachine) {
  const struct {
    std::uint64_t seed;
    const char* human;
    const char* computer;
  } cases[] = {
      {0, "6C 6D 10H AS 6H 10D 3S", "9H 5D JS AD 3C KD 7C"},
      {1, "10H AH 10S 7S 5D 7D 2H", "8C 8D 4S AC QS 3S JD"},
      {2026, "8S 6D 4C AS 7D 4H 9H", "KD JS QD 6C 10C 10D KS"},
      {9223372036854775808U, "8H KC AS 2S 7H 10C 2D", "7D 4S 5D 4H JD QD 6D"},
      {18446744073709551615U, "2C AS 4C JS 6D 2S 5S", "2D 3C QS QC 2H KS 4D"},
  };
  for (const auto& c : cases) {
    Input in(string_source(""));
    std::ostringstream out;
    const Game game(Console{in, out}, c.seed, random_strategy());
    EXPECT_EQ(text(game.human().hand()), c.human) << c.seed;
    EXPECT_EQ(text(game.computer().hand()), c.computer) << c.seed;
    EXPECT_EQ(game.deck().size(), 38U);
  }
}

TEST(Deal, RefusesADeckThatIsNotPartOfOne) {
#ifdef NDEBUG
  GTEST_SKIP() << "built with NDEBUG: the asserts are compiled out";
#endif
  const auto deal = [](std::vector<Card> deck) {
    Input in(string_source(""));
    std::ostringstream out;
    Random random(1);
    const Game game(Console{in, out}, random, random_strategy(),
                    Deck(std::move(deck)));
  };
  const std::vector<Card> fourteen =
      cards("2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH 2D");
  deal(fourteen);
  EXPECT_DEATH(deal(std::vector<Card>(fourteen.begin() + 1, fourteen.end())),
               "too few cards to deal");
  std::vector<Card> twice = fourteen;
  twice.push_back(twice.front());
  EXPECT_DEATH(deal(twice), "a card not of the deck, or twice");
  for (const Card odd :
       {Card{Rank::None, Suit::HEARTS}, Card{Rank::ACE, Suit::None},
        // The ace is asked for as 1, but no card has the rank 1.
        Card{static_cast<Rank>(1), Suit::CLUBS},
        Card{static_cast<Rank>(15), Suit::CLUBS},
        Card{Rank::KING, static_cast<Suit>(5)}}) {
    std::vector<Card> with_odd = fourteen;
    with_odd.push_back(odd);
    EXPECT_DEATH(deal(with_odd), "a card not of the deck, or twice");
  }
}

TEST(HumanTurn, TakesEveryCardOfTheAskedRank) {
  Table table("7H 2C 3C 4C 5C 6C 8C", "QS 7D 9D QH 7S 10D JD", "AS",
              " 7 \n12\n");
  table.game.human_turn();
  EXPECT_EQ(table.out.str(),
            std::string("Human's Turn: 7H 2C 3C 4C 5C 6C 8C \n") + kPrompt +
                "Computer has 7s.\n");
  EXPECT_EQ(text(table.game.human().hand()), "7H 2C 3C 4C 5C 6C 8C 7D 7S");
  EXPECT_EQ(text(table.game.computer().hand()), "QS 9D QH 10D JD");

  table.out.str("");
  table.game.human_turn();
  EXPECT_EQ(table.out.str(),
            std::string("Human's Turn: 7H 2C 3C 4C 5C 6C 8C 7D 7S \n") +
                kPrompt + "Computer has Qs.\n");
  EXPECT_EQ(text(table.game.human().hand()),
            "7H 2C 3C 4C 5C 6C 8C 7D 7S QS QH");
  EXPECT_EQ(table.game.deck().size(), 1U);
  EXPECT_EQ(table.game.human_score(), 0U);
}

TEST(HumanTurn, AnswersAndWhatTheyLeadTo) {
  struct Case {
    const char* answer;
    const char* message;
    const char* joined;  // what joins the end of the person's hand
    std::size_t deck_after;
  };
  const Case cases[] = {
      {"1", "Computer has As.", "AH", 2},
      {"a", "Computer has As.", "AH", 2},
      {"K", "Computer has Ks.", "KD", 2},
      {"10", "Computer has 10s.", "10S", 2},
      {"2", "Computer does not have 2s. Go fish.", "9S", 1},
      {"0", "Computer does not have Xs. Go fish.", "9S", 1},
      {"14", "Computer does not have Xs. Go fish.", "9S", 1},
      {"-1", "Computer does not have Xs. Go fish.", "9S", 1},
      {"99999999999", "Computer does not have Xs. Go fish.", "9S", 1},
  };
  for (const Case& c : cases) {
    Table table("2C 3C 4D 5D 6D 7D 8D", "AH KD 10S QC 5S 6S 7S", "9S 9C",
                std::string(c.answer) + "\n");
    table.game.human_turn();
    EXPECT_EQ(table.out.str(),
              std::string("Human's Turn: 2C 3C 4D 5D 6D 7D 8D \n") + kPrompt +
                  c.message + "\n")
        << c.answer;
    const std::vector<Card>& hand = table.game.human().hand();
    EXPECT_EQ(text(std::vector<Card>(hand.begin() + 7, hand.end())), c.joined)
        << c.answer;
    EXPECT_EQ(table.game.deck().size(), c.deck_after) << c.answer;
  }
}

// A verbose table sorts the hand as the prompt numbers the ranks, the
// ace first, and by suit within a rank; the plain one keeps its order.
TEST(HumanTurn, AVerboseTableSortsTheHandByRankThenSuit) {
  const std::pair<Verbosity, const char*> cases[] = {
      {Verbosity::PLAIN, "KC 10H AS 2D JH AD QS"},
      {Verbosity::VERBOSE, "AD AS 2D 10H JH QS KC"},
  };
  for (const auto& [verbosity, shown] : cases) {
    Table table("KC 10H AS 2D JH AD QS", "2H 3H 4H 5H 6H 7H 8H", "9S", "", {},
                verbosity);
    table.game.human_turn();
    const std::string out = table.out.str();
    EXPECT_NE(out.find("Human's Turn: " + std::string(shown) + " \n"),
              std::string::npos)
        << out;
    // Only the dialogue is sorted: the hand keeps its order.
    EXPECT_EQ(text(table.game.human().hand()), "KC 10H AS 2D JH AD QS");
  }
}

TEST(HumanTurn, LaysDownASetCompletedByTheAskOrByTheDraw) {
  Table asked("KH KD KS 2C 3C 4C 5C", "KC 6D 7D 8D 9D 10D JD", "QS", "13\n");
  asked.game.human_turn();
  EXPECT_EQ(text(asked.game.human().hand()), "2C 3C 4C 5C");
  EXPECT_EQ(asked.game.human_score(), 1U);

  Table fished("KH KD KS 2C 3C 4C 5C", "6D 7D 8D 9D 10D JD QD", "KC", "2\n");
  fished.game.human_turn();
  EXPECT_EQ(text(fished.game.human().hand()), "2C 3C 4C 5C");
  EXPECT_EQ(fished.game.human_score(), 1U);
}

TEST(HumanTurn, LaysDownOneSetEvenWhenItHoldsTwo) {
  // Four kings from the deal, and the fourth seven from the ask: the sevens
  // come first in the search, and the kings wait for another turn.
  Table table("KH KD KS KC 7H 7D 7S", "7C 2D 3D 4D 5D 6D 8D", "AS", "7\n");
  table.game.human_turn();
  EXPECT_EQ(table.game.human_score(), 1U);
  EXPECT_EQ(text(table.game.human().hand()), "KH KD KS KC");
}

TEST(HumanTurn, PromptsAgainUntilAnAnswerAsksForARank) {
  Table table("2C 3C 4C 5C 6C 7C 8C", "7D 9D 10D JD QD KD AD", "AS",
              "\n   \nseven\n\xF0\x9F\x90\x9F\n7\n8\n");
  table.game.human_turn();
  EXPECT_EQ(table.out.str(), "Human's Turn: 2C 3C 4C 5C 6C 7C 8C \n" + kPrompt +
                                 kPrompt + kPrompt + kHint + kPrompt + kHint +
                                 kPrompt + "Computer has 7s.\n");
  // One ask only: the next answer waits for the next turn.
  EXPECT_EQ(table.game.deck().size(), 1U);
  EXPECT_EQ(table.in.peek(), "8\n");
}

// Typed without Enter, an answer leaves the prompt's line open at a
// terminal; the reply starts a line of its own.
TEST(HumanTurn, AnAnswerTheInputEndsStillGetsItsLineBreak) {
  Table table("2C 3C 4C 5C 6C 7C 8C", "7D 9D 10D JD QD KD AD", "AS", "7");
  EXPECT_EQ(describe(table.game.human_turn()), "played");
  EXPECT_EQ(table.out.str(), "Human's Turn: 2C 3C 4C 5C 6C 7C 8C \n" + kPrompt +
                                 "\nComputer has 7s.\n");
}

// A turn that cannot go on leaves the game as it was, and ends the
// prompt's line for whatever the program says next, once.
TEST(HumanTurn, StopsWithoutAMoveWhenNoAnswerCanBeRead) {
  struct Case {
    const char* answers;
    bool output_fails;
    const char* stop;
    std::string written;  // after the hand's line
    const char* unread;   // nullptr: the rest of a bad line may be left
  };
  const Case cases[] = {
      {"", false, "input ended", kPrompt + "\n", ""},
      {"\n \n", false, "input ended", kPrompt + kPrompt + kPrompt + "\n", ""},
      {"  ", false, "input ended", kPrompt + "\n" + kPrompt + "\n", ""},
      {"x", false, "input ended", kPrompt + "\n" + kHint + kPrompt + "\n", ""},
      {"7\xFF\n7\n", false, "unreadable: stream did not contain valid UTF-8",
       kPrompt + "\n", nullptr},
      {"\xFF", false, "unreadable: stream did not contain valid UTF-8",
       kPrompt + "\n", nullptr},
      {"7\n", true, "output failed", "", "7\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::escaped(c.answers));
    Table table("2C 3C 4C 5C 6C 7C 8C", "7D 9D 10D JD QD KD AD", "AS",
                c.answers);
    if (c.output_fails) table.out.setstate(std::ios::badbit);
    EXPECT_EQ(describe(table.game.human_turn()), c.stop);
    if (!c.output_fails) {
      EXPECT_EQ(table.out.str(),
                "Human's Turn: 2C 3C 4C 5C 6C 7C 8C \n" + c.written);
    }
    if (c.unread != nullptr) {
      EXPECT_EQ(table.in.peek(), c.unread);
    }
    EXPECT_EQ(table.game.deck().size(), 1U);
    EXPECT_EQ(table.game.human().hand().size(), 7U);
    EXPECT_EQ(table.game.computer().hand().size(), 7U);
  }
}

// A computer that notes what it hears and sees, and asks for threes.
struct Listener {
  std::vector<Ask>& heard;
  std::vector<Card>& seen_hand;
  std::size_t& seen_deck;

  void hear(const Ask& ask) { heard.push_back(ask); }
  std::int32_t choose(const ComputerView& view, Random&) {
    seen_hand = view.hand;
    seen_deck = view.deck_size;
    return 3;
  }
};

// The computer hears every ask as it is settled, with how many cards
// changed hands, and sees its own hand and the deck's size when it
// chooses.
// A strategy that names no rank is a fault of the program's: the game
// refuses it, and neither says nor changes anything of the turn.
TEST(ComputerTurn, RefusesANumberThatNamesNoRank) {
  for (const std::int32_t pick : {0, 14, -1, 1000}) {
    Table table("7H 2C 4C 5C 6C 8C 9C", "7D 7S 9D 10D JD QD KD", "AS AD", "",
                {pick});
    // The program's last words, should a strategy ever do so.
    try {
      table.game.computer_turn();
      ADD_FAILURE() << pick << " taken";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "the computer asked for no rank") << pick;
    }
    EXPECT_EQ(table.out.str(), "") << pick;
    EXPECT_EQ(text(table.game.human().hand()), "7H 2C 4C 5C 6C 8C 9C");
    EXPECT_EQ(text(table.game.computer().hand()), "7D 7S 9D 10D JD QD KD");
    EXPECT_EQ(table.game.deck().size(), 2U);
  }
}

TEST(ComputerTurn, ItsStrategyHearsEveryAskAndSeesItsHand) {
  std::vector<Ask> heard;
  std::vector<Card> seen_hand;
  std::size_t seen_deck = 0;
  Input in(string_source("7\n"));
  std::ostringstream out;
  Random random(1);
  Game game(Console{in, out}, random,
            Strategy(Listener{heard, seen_hand, seen_deck}),
            stacked("7H 2C 4C 5C 6C 8C 9C", "7D 7S 9D 10D JD QD KD", "AS"));
  game.human_turn();
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].asker, Side::PERSON);
  EXPECT_EQ(heard[0].rank, Rank::SEVEN);
  EXPECT_EQ(heard[0].handed_over, 2);
  game.computer_turn();
  EXPECT_EQ(text(seen_hand), "9D 10D JD QD KD");
  EXPECT_EQ(seen_deck, 1U);
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard[1].asker, Side::COMPUTER);
  EXPECT_EQ(heard[1].rank, Rank::THREE);
  EXPECT_EQ(heard[1].handed_over, 0);
}

// The computer takes every card of the rank it picks, or else fishes if
// the deck still holds a card, and then lays down a set it holds.
TEST(ComputerTurn, TakesThePickedRankOrFishesThenLaysDownASet) {
  struct Case {
    std::int32_t pick;
    const char* human;
    const char* computer;
    const char* stock;
    const char* message;
    const char* human_after;
    const char* computer_after;
    std::uint32_t score;
    std::size_t deck_after;
    const char* shown;  // what a verbose table adds; never the card drawn
  };
  const Case cases[] = {
      {7, "7H 7D 7S 2C 3C 4C 5C", "8H 9H 10H JH QH KH 6S", "AS",
       "Human has 7s.\n", "2C 3C 4C 5C", "8H 9H 10H JH QH KH 6S 7H 7D 7S", 0, 1,
       ""},
      // 1 names the ace, which is stored above the king.
      {1, "AH 2C 3C 4C AD 5C 6C", "8H 9H 10H JH QH KH 6S", "AS",
       "Human has As.\n", "2C 3C 4C 5C 6C", "8H 9H 10H JH QH KH 6S AH AD", 0, 1,
       ""},
      // The seven taken completes the computer's set.
      {7, "7H 2C 3C 4C 5C 6C 8C", "7C 7D 7S 9H 10H JH QH", "AS",
       "Human has 7s.\n", "2C 3C 4C 5C 6C 8C", "9H 10H JH QH", 1, 1,
       "Computer lays down 7s.\n"},
      {7, "2C 3C 4C 5C 6C 8C 9C", "8H 9H 10H JH QH KH AH", "AS KS",
       "Human does not have 7s. Computer goes fish.\n", "2C 3C 4C 5C 6C 8C 9C",
       "8H 9H 10H JH QH KH AH AS", 0, 1, ""},
      // The person's fishing took the last card: the computer draws
      // nothing, but still lays down the nines it was dealt.
      {7, "2C 3C 4C 5C 6C 8C 10C", "9H 9D 9S 9C JH QH KH", "",
       "Human does not have 7s. Computer goes fish.\n", "2C 3C 4C 5C 6C 8C 10C",
       "JH QH KH", 1, 0, "Computer lays down 9s.\n"},
  };
  for (const Verbosity verbosity : {Verbosity::PLAIN, Verbosity::VERBOSE}) {
    const bool verbose = verbosity == Verbosity::VERBOSE;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.computer_after) +
                   (verbose ? ", verbose" : ""));
      Table table(c.human, c.computer, c.stock, "", {c.pick}, verbosity);
      table.game.computer_turn();
      EXPECT_EQ(table.out.str(), std::string("Computer's Turn... \n") +
                                     c.message + (verbose ? c.shown : ""));
      EXPECT_EQ(text(table.game.human().hand()), c.human_after);
      EXPECT_EQ(text(table.game.computer().hand()), c.computer_after);
      EXPECT_EQ(table.game.computer_score(), c.score);
      EXPECT_EQ(table.game.human_score(), 0U);
      EXPECT_EQ(table.game.deck().size(), c.deck_after);
    }
  }
}

// What the table shows of the person's sets, the computer sees too; where
// the table hides them, the computer does not hear of them either.
TEST(ComputerTurn, SeesThePersonsSetsOnlyAtAVerboseTable) {
  for (const Verbosity verbosity : {Verbosity::PLAIN, Verbosity::VERBOSE}) {
    const bool verbose = verbosity == Verbosity::VERBOSE;
    SCOPED_TRACE(verbose ? "verbose" : "plain");
    std::vector<std::vector<Rank>> seen;
    Input in(string_source("13\n2\n"));
    std::ostringstream out;
    Random random(1);
    Game game(
        Console{in, out}, random,
        Strategy([&seen](const ComputerView& view, Random&) {
          seen.emplace_back(view.person_laid_down.begin(),
                            view.person_laid_down.end());
          return 3;
        }),
        stacked("KH KD KS 2C 3C 4C 5C", "KC 6D 7D 8D 9D 10D JD", "QS AS 4S"),
        verbosity);
    game.computer_turn();  // before any set
    game.human_turn();     // the person lays down the kings
    game.computer_turn();
    game.human_turn();
    game.computer_turn();
    const std::vector<Rank> none;
    const std::vector<Rank> kings{Rank::KING};
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0], none);
    EXPECT_EQ(seen[1], verbose ? kings : none);
    EXPECT_EQ(seen[2], verbose ? kings : none);
  }
}

// The computer chooses with a generator of its own, seeded once from the
// game's after the shuffle: never the game's, nor a copy of it, whose
// numbers a strategy could step back to the order of the deck.  Nothing
// draws from the game's generator after the deal.
TEST(ComputerTurn, ChoosesWithAGeneratorOfItsOwn) {
  Input in(string_source("0\n0\n0\n"));
  std::ostringstream out;
  Random random(5);
  std::vector<const Random*> handed;
  bool a_copy = false;
  Game game(Console{in, out}, random,
            Strategy([&](const ComputerView&, Random& chances) {
              handed.push_back(&chances);
              Random games = random;
              Random its = chances;
              a_copy = a_copy || games.uniform(INT32_MIN, INT32_MAX) ==
                                     its.uniform(INT32_MIN, INT32_MAX);
              return chances.uniform(1, 13);
            }));
  Random after_deal = random;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(describe(game.human_turn()), "played");
    game.computer_turn();
  }
  ASSERT_EQ(handed.size(), 3U);
  for (const Random* chances : handed) {
    EXPECT_NE(chances, &random);
    EXPECT_EQ(chances, handed[0]);
  }
  EXPECT_FALSE(a_copy);
  EXPECT_EQ(random.uniform(INT32_MIN, INT32_MAX),
            after_deal.uniform(INT32_MIN, INT32_MAX));
}

// The seed fixes the computer's chances as well as the deal: on the same
// deck, the same asks for the same seed on every machine, and others for
// another seed.
TEST(ComputerTurn, TheSeedFixesItsChances) {
  const auto asks = [](std::uint64_t seed) {
    Input in(string_source(""));
    std::ostringstream out;
    Random random(seed);
    std::string picks;
    Game game(Console{in, out}, random,
              Strategy([&picks, computer = random_strategy()](
                           const ComputerView& view, Random& chances) mutable {
                const std::int32_t pick = computer.choose(view, chances);
                picks += std::to_string(pick) + ' ';
                return pick;
              }),
              Deck(new_deck_order()));
    for (int i = 0; i < 8; ++i) game.computer_turn();
    return picks;
  };
  EXPECT_EQ(asks(7), "5 9 13 13 13 11 3 4 ");
  EXPECT_EQ(asks(8), "2 11 7 6 5 8 7 3 ");
}

TEST(Play, ReportsAtOnceWhenTheDeckIsEmpty) {
  Table table("2C 3C 4C 5C 6C 7C 8C", "2D 3D 4D 5D 6D 7D 8D", "", "7\n");
  table.game.play();
  EXPECT_EQ(table.out.str(),
            "Game Over.\nHuman Score: 0\nComputer Score: 0\nIt's a tie!\n");
  EXPECT_EQ(table.in.peek(), "7\n");  // no turn, so nothing read
}

TEST(Play, EndsWithoutAReportWhereAPersonsTurnStops) {
  Table table("2C 3C 4C 5C 6C 7C 8C", "2D 3D 4D 5D 6D 7D 8D", "AS KS QS",
              "0\n\xC0\n", {9});
  EXPECT_EQ(describe(table.game.play()),
            "unreadable: stream did not contain valid UTF-8");
  EXPECT_TRUE(
      table.out.str().ends_with("Human does not have 9s. Computer goes fish.\n"
                                "Human's Turn: 2C 3C 4C 5C 6C 7C 8C AS \n" +
                                kPrompt + "\n"))
      << table.out.str();
  EXPECT_EQ(table.game.deck().size(), 1U);
}

TEST(Play, TheHigherScoreWins) {
  // One card in the stock: one cycle, in which the person asks for kings.
  Table human_wins("KH KD KS 2C 3C 4C 5C", "KC 6D 7D 8D 9D 10D JD", "QS",
                   "13\n", {9});
  human_wins.game.play();
  EXPECT_TRUE(human_wins.out.str().ends_with(
      "Game Over.\nHuman Score: 1\nComputer Score: 0\n"
      "Human Wins with a score of: 1\n"));

  Table computer_wins("7H 2C 3C 4C 5C 6C 8C", "7C 7D 7S 9H 10H JH QH", "AS",
                      "2\n", {7});
  computer_wins.game.play();
  EXPECT_TRUE(computer_wins.out.str().ends_with(
      "Game Over.\nHuman Score: 0\nComputer Score: 1\n"
      "Computer Wins with a score of: 1\n"));
}

TEST(Play, AnEmptyHandStillTakesItsTurnsUntilTheDeckIsEmpty) {
  // The person lays down the twos and loses the threes to the computer,
  // then plays on with an empty hand.
  Table table("2C 2D 2S 2H 3C 3D 3S", "3H 9D 9S 9C 10H JH QH", "AS KS",
              "3\n0\n", {3, 5});
  table.game.play();
  EXPECT_EQ(table.out.str(), "Human's Turn: 2C 2D 2S 2H 3C 3D 3S \n" + kPrompt +
                                 "Computer has 3s.\n"
                                 "Computer's Turn... \n"
                                 "Human has 3s.\n"
                                 "Human's Turn: \n" +
                                 kPrompt +
                                 "Computer does not have Xs. Go fish.\n"
                                 "Computer's Turn... \n"
                                 "Human does not have 5s. Computer goes fish.\n"
                                 "Game Over.\n"
                                 "Human Score: 1\n"
                                 "Computer Score: 1\n"
                                 "It's a tie!\n");
  EXPECT_EQ(text(table.game.human().hand()), "AS");
}

// Returns `lines` answers drawn from `seed`: mostly ranks, some 0 to go
// fishing.
std::string answers_from(std::uint64_t seed, int lines) {
  Random random(seed);
  std::string answers;
  for (int i = 0; i < lines; ++i) {
    answers += std::to_string(random.uniform(0, 13)) + '\n';
  }
  return answers;
}

// Returns the dialogue of a game against the chosen computer, at the
// chosen table, on `answers`: game number `seed`, or, without `numbered`,
// a game shuffled by Random(seed) alone.
std::string dialogue(std::uint64_t seed, bool numbered, bool smart,
                     Verbosity verbosity, const std::string& answers) {
  Input in(string_source(answers));
  std::ostringstream out;
  Random random(seed);
  Strategy computer = smart ? smart_strategy() : random_strategy();
  std::optional<Game> game;
  if (numbered) {
    game.emplace(Console{in, out}, seed, std::move(computer), verbosity);
  } else {
    game.emplace(Console{in, out}, random, std::move(computer), verbosity);
  }
  game->play();
  return out.str();
}

// The same seed and the same answers replay a game word for word, with
// either computer at either table; the number only adds its line, once,
// before the first round's at a verbose table, and nothing at a plain one.
TEST(Play, ASeedReplaysItsGameWordForWord) {
  const std::string answers = answers_from(99, 200);
  for (const Verbosity verbosity : {Verbosity::PLAIN, Verbosity::VERBOSE}) {
    const bool verbose = verbosity == Verbosity::VERBOSE;
    for (const bool smart : {false, true}) {
      for (const std::uint64_t seed :
           {0ULL, 2026ULL, 18446744073709551615ULL}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + (smart ? ", smart" : "") +
                     (verbose ? ", verbose" : ""));
        const std::string played =
            dialogue(seed, true, smart, verbosity, answers);
        EXPECT_EQ(dialogue(seed, true, smart, verbosity, answers), played);
        EXPECT_NE(dialogue(seed + 1, true, smart, verbosity, answers), played);
        const std::string number = std::to_string(seed);
        EXPECT_EQ(played,
                  (verbose ? "Game number " + number +
                                 ": play it again with the same options and "
                                 "--seed " +
                                 number + ".\n"
                           : "") +
                      dialogue(seed, false, smart, verbosity, answers));
        EXPECT_NE(played.find("Game Over.\n"), std::string::npos);
      }
    }
  }
}

TEST(Play, AWholeGameWordForWord) {
  Table table("7H 7D 7S 2H 3H 4H 5H", "7C 9D 9S 9C 10H JH QH", "9H AS KS",
              "seven\n7\n1\n\n0\n", {9, 2, 6});
  print_greeting(table.out);
  table.game.play();
  EXPECT_EQ(table.out.str(),
            "Welcome to the Go Fish Game!\n"
            "----------------------------\n"
            "Working game\n"
            // The person asks twice for sevens and lays them down; the
            // computer fishes its fourth nine and lays those down.
            "Human's Turn: 7H 7D 7S 2H 3H 4H 5H \n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Please enter a rank: 2-10, A/1, J/11, Q/12 or K/13.\n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Computer has 7s.\n"
            "Computer's Turn... \n"
            "Human does not have 9s. Computer goes fish.\n"
            // The person fishes an ace; the computer takes the two.
            "Human's Turn: 2H 3H 4H 5H \n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Computer does not have As. Go fish.\n"
            "Computer's Turn... \n"
            "Human has 2s.\n"
            // The person fishes the last card; the computer finds the deck
            // empty.
            "Human's Turn: 3H 4H 5H AS \n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Computer does not have Xs. Go fish.\n"
            "Computer's Turn... \n"
            "Human does not have 6s. Computer goes fish.\n"
            "Game Over.\n"
            "Human Score: 1\n"
            "Computer Score: 1\n"
            "It's a tie!\n");
  EXPECT_EQ(text(table.game.human().hand()), "3H 4H 5H AS KS");
  EXPECT_EQ(text(table.game.computer().hand()), "10H JH QH 2H");
}

TEST(Play, AWholeGameWordForWordAtAVerboseTable) {
  Table table("7S AC 10C 7D AH 7H AD", "7C 9D 9S 9C 2H JH KH", "9H AS KS",
              "7\n1\n0\n", {9, 10, 6}, Verbosity::VERBOSE);
  table.game.play();
  EXPECT_EQ(table.out.str(),
            // The hand sorted: aces first, then by suit within a rank.
            "Round: 1, Human Score: 0, Computer Score: 0, Computer's cards: 7, "
            "Deck: 3\n"
            "Human's Turn: AH AD AC 7H 7D 7S 10C \n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Computer has 7s.\n"
            "Human lays down 7s.\n"
            "Computer's Turn... \n"
            "Human does not have 9s. Computer goes fish.\n"
            "Computer lays down 9s.\n"
            // The person fishes the fourth ace and lays the aces down.
            "Round: 2, Human Score: 1, Computer Score: 1, Computer's cards: 3, "
            "Deck: 2\n"
            "Human's Turn: AH AD AC 10C \n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Computer does not have As. Go fish.\n"
            "Human draws AS.\n"
            "Human lays down As.\n"
            "Computer's Turn... \n"
            "Human has 10s.\n"
            // An empty hand; the person fishes the last card, and the
            // computer finds the deck empty.
            "Round: 3, Human Score: 2, Computer Score: 1, Computer's cards: 4, "
            "Deck: 1\n"
            "Human's Turn: \n"
            "Your turn. Enter a rank (2-10, A/1, J/11, Q/12, K/13): "
            "Computer does not have Xs. Go fish.\n"
            "Human draws KS.\n"
            "Computer's Turn... \n"
            "Human does not have 6s. Computer goes fish.\n"
            "Game Over.\n"
            "Human Score: 2\n"
            "Computer Score: 1\n"
            "Human Wins with a score of: 2\n");
  EXPECT_EQ(text(table.game.human().hand()), "KS");
  EXPECT_EQ(text(table.game.computer().hand()), "2H JH KH 10C");
}

}  // namespace
}  // namespace fishbowl
