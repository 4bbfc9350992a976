#ifndef FISHBOWL_COMPUTER_WORTH_HPP_
#define FISHBOWL_COMPUTER_WORTH_HPP_

#include <array>
#include <cstddef>

#include "computer/deal.hpp"
#include "computer/dice.hpp"
#include "computer/person_model.hpp"
#include "computer/position.hpp"
#include "computer/reply.hpp"

namespace fishbowl {

// Returns what the computer holds against an ask of its own that draws no
// card, in sets: a little always, since only cards drawn bring a game to
// its end, and more the further the game has fallen behind the cards a
// round it should draw, more where the table shows the sets laid down
// (`sets_shown`), so that it is never the reason a game drags.
double tempo_cost(const Pace& pace, bool sets_shown);

// What the computer weighs an ask against, from its model of the person.
// A plain value.
struct Outlook {
  double takes_back;  // how often the person asks back at once what was
                      // taken
  double asks_shown;  // how often they ask for what the computer showed
  double asks_own;    // how often, else, for a rank of their own choosing
  double tempo;       // tempo_cost()
  Odds odds;          // the same habits, for their imagined reply
  std::array<bool, kRanks> count_unclear{};  // RankFacts::count_unclear()

  explicit Outlook(const Position& position)
      : takes_back(position.person.habits.takes_back.rate()),
        asks_shown(position.person.habits.asks_shown.rate()),
        asks_own(position.person.habits.asks_own.rate()),
        tempo(tempo_cost(position.person.pace, position.sets_shown)),
        odds(position.person.habits) {
    for (std::size_t r = 0; r < kRanks; ++r) {
      count_unclear[r] = position.person.ranks[r].count_unclear();
    }
  }
};

// What asking for one rank comes to on one imagined deal.  A plain value.
struct Outcome {
  double worth = 0;  // in sets, against the table as it was
  double pass = 0;   // the chance that the person's reply leaves all as it
                     // was: a rank the computer held none of, taken and
                     // straight away taken back, where it knew how many
                     // they held
};

// Returns what asking for the rank at `rank` is worth on `deal`: a set it
// completes; a card drawn, less what the ask shows of the computer's own
// cards of the rank to a person who asks for what they see; or cards
// taken, kept unless the person takes them back, with its own, as often
// as this person does, and, where it held none and could not tell how
// many they held, that count learned.  Less, in each case, what the
// person's reply would likely take, imagined with `dice`, what their own
// asks would find of the cards it leaves hidden in ranks they hold, and,
// where no card is drawn, the tempo.  On the game's last ask the deck is
// empty and a vain ask draws nothing, but it is weighed all the same (see
// worth.cpp).
// Requires: rank < kRanks.
Outcome weigh_ask(const Deal& deal, std::size_t rank, const Outlook& outlook,
                  Dice& dice);

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_WORTH_HPP_
