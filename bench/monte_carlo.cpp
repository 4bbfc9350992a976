#include "monte_carlo.hpp"

#include <cassert>

#include "rules.hpp"

namespace fishbowl::bench {
namespace {

// Ways to choose k of n cards, for n up to four.
constexpr int kChoose[5][5] = {{1, 0, 0, 0, 0},
                               {1, 1, 0, 0, 0},
                               {1, 2, 1, 0, 0},
                               {1, 3, 3, 1, 0},
                               {1, 4, 6, 4, 1}};

// Returns a number drawn uniformly from [0, total).
double below(double total, Random& random) {
  constexpr std::int32_t kSteps = 1 << 30;
  return total * random.uniform(0, kSteps - 1) / kSteps;
}

}  // namespace

Imagined::Imagined(const Books& books) : deck_(books.deck()) {
  assert(deck_ >= 0 && deck_ <= 52);
  ways_[14][0] = 1;
  for (std::int32_t n = 13; n >= 1; --n) {
    const auto at = static_cast<std::size_t>(n);
    // The person cannot see the cards of a rank it has not laid down and
    // does not hold.
    const int unseen = books.laid_down(n) ? 0 : 4 - books.held(n);
    unseen_[at] = unseen;
    for (int count = 0; count <= unseen; ++count) {
      if (!books.may_hold(n, count)) continue;
      allowed_[at] |= 1U << count;
      const int left = unseen - count;
      for (int d = left; d <= deck_; ++d) {
        ways_[at][static_cast<std::size_t>(d)] +=
            kChoose[unseen][count] *
            ways_[at + 1][static_cast<std::size_t>(d - left)];
      }
    }
  }
  fits_ = ways_[1][static_cast<std::size_t>(deck_)] > 0;
}

Unseen Imagined::draw(Random& random) const {
  Unseen cards;
  int deck_left = deck_;
  for (std::size_t n = 1; n <= 13; ++n) {
    const int unseen = unseen_[n];
    // The weight of each count, by the ways the later ranks fill the rest.
    std::array<double, 5> weights{};
    double total = 0;
    for (int count = 0; count <= unseen; ++count) {
      const int left = unseen - count;
      if ((allowed_[n] & (1U << count)) == 0) continue;
      if (fits_ && left > deck_left) continue;
      const auto c = static_cast<std::size_t>(count);
      weights[c] =
          kChoose[unseen][count] *
          (fits_ ? ways_[n + 1][static_cast<std::size_t>(deck_left - left)]
                 : 1.0);
      total += weights[c];
    }
    std::size_t count = 0;
    if (total > 0) {
      double pick = below(total, random);
      while (static_cast<int>(count) < unseen &&
             (weights[count] == 0 || pick >= weights[count])) {
        pick -= weights[count];
        ++count;
      }
    }
    cards.computer[n] = static_cast<int>(count);
    cards.deck[n] = unseen - static_cast<int>(count);
    deck_left -= cards.deck[n];
  }
  return cards;
}

void Replies::heard(bool shown, bool asked_back) {
  if (!shown) return;
  ++chances_;
  if (asked_back) ++backs_;
}

double Replies::ask_back() const { return (backs_ + 1.0) / (chances_ + 2.0); }

namespace {

// The worth of holding 0 to 4 cards of a rank still in play: a rank's set
// needs all four, so each card is worth more than the one before.
constexpr double kHolding[5] = {0, 0.1, 0.25, 0.5, 1};

// An imagined table with both hands open.  A plain value.
struct Table {
  std::array<int, 14> mine{};    // the person's hand, by rank number
  std::array<int, 14> theirs{};  // the computer's
  int my_sets = 0;
  int their_sets = 0;
  int deck = 0;
  std::array<std::int32_t, 2> top{};  // the ranks of the next two cards
  int drawn = 0;                      // of those two
};

// Settles the person's ask for `number` (0 for no rank) as the game does:
// it takes the computer's cards of the rank, or else draws; then lays down
// one set, the lowest number first.
void settle(Table& table, std::int32_t number) {
  const auto n = static_cast<std::size_t>(number);
  if (number >= 1 && number <= 13 && table.theirs[n] > 0) {
    table.mine[n] += table.theirs[n];
    table.theirs[n] = 0;
  } else if (table.deck > 0) {
    ++table.mine[static_cast<std::size_t>(table.top[0])];
    table.drawn = 1;
    --table.deck;
  }
  for (std::size_t m = 1; m <= 13; ++m) {
    if (table.mine[m] == 4) {
      table.mine[m] = 0;
      ++table.my_sets;
      return;
    }
  }
}

// Returns what the cards in hand are worth to the person on `table`.
double holdings(const Table& table) {
  double worth = 0;
  for (std::size_t n = 1; n <= 13; ++n) {
    worth += kHolding[table.mine[n]] - kHolding[table.theirs[n]];
  }
  return worth;
}

// Returns what `table` is worth to the person once the computer has asked
// for `number` (0 for no rank), as the game plays it; `holding` is
// holdings(table).  Only one rank changes hands, so the rest is not
// counted again.
double worth_after_reply(const Table& table, double holding,
                         std::size_t number) {
  int their_sets = table.their_sets;
  int deck = table.deck;
  std::size_t moved = number;
  int mine = 0;
  int theirs = 0;
  if (number >= 1 && number <= 13 && table.mine[number] > 0) {
    theirs = table.theirs[number] + table.mine[number];
  } else if (deck > 0) {
    moved = static_cast<std::size_t>(
        table.top[static_cast<std::size_t>(table.drawn)]);
    mine = table.mine[moved];
    theirs = table.theirs[moved] + 1;
    --deck;
  } else {
    moved = 0;  // nothing changes hands
  }
  if (theirs == 4) {
    ++their_sets;
    theirs = 0;
  }
  const double sets = table.my_sets - their_sets;
  if (deck == 0) return sets;  // the game is over
  if (moved == 0) return sets + holding;
  return sets + holding - kHolding[table.mine[moved]] +
         kHolding[table.theirs[moved]] + kHolding[mine] - kHolding[theirs];
}

// Returns the table `unseen` imagines, the deck's next cards drawn from it.
Table imagined_table(const Books& books, const Unseen& unseen, Random& random) {
  Table table;
  std::array<int, 14> deck = unseen.deck;
  for (std::int32_t n = 1; n <= 13; ++n) {
    const auto at = static_cast<std::size_t>(n);
    table.mine[at] = books.held(n);
    if (books.laid_down(n)) ++table.my_sets;
    if (unseen.computer[at] == Books::kAllFour) {
      ++table.their_sets;
    } else {
      table.theirs[at] = unseen.computer[at];
    }
    table.deck += deck[at];
  }
  for (std::size_t i = 0; i < 2 && static_cast<int>(i) < table.deck; ++i) {
    std::int32_t pick = random.uniform(0, table.deck - static_cast<int>(i) - 1);
    std::size_t n = 1;
    while (pick >= deck[n]) pick -= deck[n++];
    --deck[n];
    table.top[i] = static_cast<std::int32_t>(n);
  }
  return table;
}

}  // namespace

std::int32_t weighed_ask(const Books& books, const Replies& replies,
                         int samples, Random& random) {
  assert(samples > 0);
  // The asks that may change something; any other draws as 0 does.
  std::array<bool, 14> worth_asking{};
  worth_asking[0] = true;
  for (std::int32_t n = 1; n <= 13; ++n) {
    worth_asking[static_cast<std::size_t>(n)] =
        !books.laid_down(n) && (books.held(n) > 0 || may_hold_some(books, n));
  }
  const double back = replies.ask_back();
  const Imagined ways(books);
  std::array<double, 14> total{};
  for (int sample = 0; sample < samples; ++sample) {
    const Table start = imagined_table(books, ways.draw(random), random);
    for (std::size_t ask = 0; ask <= 13; ++ask) {
      if (!worth_asking[ask]) continue;
      Table asked = start;
      settle(asked, static_cast<std::int32_t>(ask));
      const double holding = holdings(asked);
      // The ask back, if the ask showed a rank the person still holds;
      // else the computer asks for a rank it holds, or fishes.
      const double shown = ask != 0 && asked.mine[ask] > 0 ? back : 0;
      if (shown > 0) {
        total[ask] += shown * worth_after_reply(asked, holding, ask);
      }
      int ranks = 0;
      for (std::size_t n = 1; n <= 13; ++n) ranks += asked.theirs[n] > 0;
      if (ranks == 0) {
        total[ask] += (1 - shown) * worth_after_reply(asked, holding, 0);
      }
      for (std::size_t n = 1; n <= 13 && ranks > 0; ++n) {
        if (asked.theirs[n] > 0) {
          total[ask] +=
              (1 - shown) / ranks * worth_after_reply(asked, holding, n);
        }
      }
    }
  }
  // Sums of the same moves on the same tables come out equal; a margin
  // keeps rounding from splitting them.
  constexpr double kMargin = 1e-9;
  std::int32_t best_ask = 0;
  for (std::size_t ask = 1; ask <= 13; ++ask) {
    if (worth_asking[ask] &&
        total[ask] > total[static_cast<std::size_t>(best_ask)] + kMargin) {
      best_ask = static_cast<std::int32_t>(ask);
    }
  }
  return best_ask;
}

}  // namespace fishbowl::bench
