#include "pairings.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <sstream>
#include <thread>

#include "game.hpp"
#include "match.hpp"

namespace fishbowl::bench {

void Outcome::add(const Outcome& other) {
  wins += other.wins;
  ties += other.ties;
  losses += other.losses;
  endless += other.endless;
  could_end += other.could_end;
  asks += other.asks;
  repeated_before_draw += other.repeated_before_draw;
  repeated_after_draw += other.repeated_after_draw;
  out_of_play += other.out_of_play;
  unseen_out_of_play += other.unseen_out_of_play;
  rounds.insert(rounds.end(), other.rounds.begin(), other.rounds.end());
}

namespace {

bool holds(std::span<const Rank> ranks, Rank rank) {
  return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}

// Returns whether the person lacks a card of some rank still in play, one
// that nobody has laid down, other than `refused`, which the computer may
// not ask for again before the person draws.
bool lacks_a_rank(const ComputerView& view, const Player& person,
                  Rank refused) {
  std::array<bool, kRanks> out{};
  for (const Card card : person.hand()) out[rank_index(card.card_rank)] = true;
  for (const Rank rank : view.laid_down) out[rank_index(rank)] = true;
  for (const Rank rank : person.laid_down()) out[rank_index(rank)] = true;
  if (refused != Rank::None) out[rank_index(refused)] = true;
  return std::find(out.begin(), out.end(), false) != out.end();
}

// Stands between the game and a computer and watches it: counts its
// repeated failed asks and its asks for ranks out of play, and notes
// whether, since the last card was drawn, the person has lacked a rank at
// one of its turns.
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
    refusal_.hear(ask);
    sight_.hear(ask);
    computer_.hear(ask);
  }

  std::int32_t choose(const ComputerView& view, Random& random) {
    // A set laid down moves the game on as a card drawn does: a run is
    // judged from the last of either.
    if (view.laid_down.size() != sets_) could_fish_ = false;
    sets_ = view.laid_down.size();
    if (lacks_a_rank(view, *person_,
                     refusal_.person_drew() ? Rank::None : refusal_.rank())) {
      could_fish_ = true;
    }
    const std::int32_t pick = computer_.choose(view, random);
    const Rank rank = number_to_rank(pick);
    ++outcome_.asks;
    // Once every set is down, as at the last turn of some games, no ask
    // is left in play; where the rank just refused is the only one, asking
    // it again is the least foolish ask there is.
    bool any_in_play = false;
    bool other_in_play = false;
    for (std::size_t at = 0; at < kRanks; ++at) {
      const bool in_play = !sight_.out_of_play(view, rank_at(at));
      any_in_play = any_in_play || in_play;
      other_in_play =
          other_in_play || (in_play && rank_at(at) != refusal_.rank());
    }
    if (refusal_.rank() != Rank::None && rank == refusal_.rank() &&
        (other_in_play || refusal_.person_drew())) {
      ++(refusal_.person_drew() ? outcome_.repeated_after_draw
                                : outcome_.repeated_before_draw);
    }
    if (!any_in_play) return pick;
    if (sight_.out_of_play(view, rank)) {
      ++outcome_.out_of_play;
    } else if (holds((*person_).laid_down(), rank)) {
      ++outcome_.unseen_out_of_play;
    }
    return pick;
  }

 private:
  Strategy computer_;
  const PersonHand& person_;
  bool& could_fish_;
  Outcome& outcome_;
  Refusal refusal_;
  Sight sight_;
  std::size_t sets_ = 0;  // the computer's, at its last turn
};

// Plays one game and adds it to `outcome`.
void play_one(std::uint64_t seed, const MakeComputer& make_computer,
              Person person, Verbosity verbosity, Outcome& outcome) {
  std::ostringstream said;
  Random person_random(seed ^ 0x5eed5eed5eedULL);
  int cycles = 0;
  Input in(
      answers_of(std::move(person), said, person_random, cycles, kMostCycles));
  Random random(seed);
  PersonHand person_hand;
  bool could_fish = false;  // since the last draw
  Game game(Console{in, said}, random,
            Strategy(Watched(make_computer(person_hand), person_hand,
                             could_fish, outcome)),
            verbosity);
  person_hand.player = &game.human();
  if (game.play()) {  // the person's answers ran out first
    ++outcome.endless;
    if (could_fish) ++outcome.could_end;
    outcome.rounds.push_back(kEndless);
    return;
  }
  outcome.rounds.push_back(cycles);
  if (game.computer_score() > game.human_score()) {
    ++outcome.wins;
  } else if (game.computer_score() < game.human_score()) {
    ++outcome.losses;
  } else {
    ++outcome.ties;
  }
}

}  // namespace

std::vector<Outcome> play(const std::vector<Entrant>& family,
                          const std::vector<Opponent>& computers,
                          const std::vector<Pairing>& pairings,
                          const Options& options) {
  // The games are played in batches on as many threads as the machine has
  // cores, each batch's outcome apart, and added up in order at the end.
  constexpr long kBatch = 25;
  const long batches = (options.games + kBatch - 1) / kBatch;
  std::vector<Outcome> counted(pairings.size() *
                               static_cast<std::size_t>(batches));
  const Verbosity verbosity =
      options.verbose ? Verbosity::VERBOSE : Verbosity::PLAIN;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t at = next++; at < counted.size(); at = next++) {
      const Pairing pairing = pairings[at % pairings.size()];
      const long batch = static_cast<long>(at / pairings.size());
      for (long game = batch * kBatch;
           game < std::min(options.games, (batch + 1) * kBatch); ++game) {
        play_one(options.first + static_cast<std::uint64_t>(game),
                 computers[pairing.computer].make,
                 family[pairing.person].make(), verbosity, counted[at]);
      }
    }
  };
  std::vector<std::thread> workers;
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  std::vector<Outcome> outcomes(pairings.size());
  for (std::size_t at = 0; at < counted.size(); ++at) {
    outcomes[at % pairings.size()].add(counted[at]);
  }
  return outcomes;
}

}  // namespace fishbowl::bench
