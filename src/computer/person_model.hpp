#ifndef FISHBOWL_COMPUTER_PERSON_MODEL_HPP_
#define FISHBOWL_COMPUTER_PERSON_MODEL_HPP_

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards.hpp"
#include "table.hpp"

namespace fishbowl {

// A count that stops at its largest value rather than wrap, in a game
// nobody ends.  A plain value.
class Tally {
 public:
  void add(std::uint32_t more = 1) {
    count_ = more > UINT32_MAX - count_ ? UINT32_MAX : count_ + more;
  }
  std::uint32_t count() const { return count_; }
  bool full() const { return count_ == UINT32_MAX; }

 private:
  std::uint32_t count_ = 0;
};

// How often a person has done one thing when they could, read as a rate
// that starts from an even guess and learns from every chance.  Once the
// chances fill their count it learns no more, so that the rate stays true.
// A plain value.
struct Habit {
  Tally chances;
  Tally times;

  void saw(bool did) {
    if (chances.full()) return;
    chances.add();
    if (did) times.add();
  }

  // Returns the rate, as if two chances, one taken, had come first.
  double rate() const {
    return (times.count() + 1.0) / (chances.count() + 2.0);
  }
};

// What the asks of a game have shown of one rank.  A plain value.
struct RankFacts {
  // The counts of the rank's cards the person may have, a bit for each of
  // 0 to 4: in their hand, or, for four, in a set laid down, which a plain
  // table does not show.  A count is ruled out only where the asks prove
  // it impossible, so the person's true count is always among these.
  std::uint8_t counts = 0b11111;
  // They had none when the computer last asked for it, and have not drawn
  // since.
  bool refused = false;
  // They asked for it since they were last seen to hold none: most people
  // ask for what they hold.
  bool asked = false;
  // Cards of it the person has seen go to the computer, or been asked for
  // by it (an ask shows one); four, and they can tell it made a set.
  std::uint8_t shown = 0;

  // Returns whether the person may have `count` cards of the rank.
  // Requires: 0 <= count <= 4.
  bool may_have(int count) const;
  // Returns the fewest cards of it the person may have.
  int at_least() const;
  // Returns whether all four are certainly theirs: laid down, or, should
  // another set have gone down first this turn, still in their hand.
  bool complete() const { return counts == 0b10000; }
  // Returns whether they certainly have none of it.  Not where all four
  // may be theirs: those may wait in their hand a turn, should another
  // set have gone down first.
  bool lacks() const { return counts == 0b00001; }
  // Returns whether the asks leave the person more than one count of the
  // rank short of a set (none to three): a take they take straight back
  // would tell the computer which.
  bool count_unclear() const {
    const unsigned short_of_set = counts & 0b01111u;
    return (short_of_set & (short_of_set - 1)) != 0;
  }

  bool operator==(const RankFacts&) const = default;
};

// How this person plays, each habit counted in the order in which a reply
// of theirs is imagined (see reply.hpp), where the ones before it left
// the ask open.  A plain value.
struct Habits {
  Habit takes_back;     // asks back at once what the computer took
  Habit asks_shown;     // asks for a rank they have seen the computer hold
  Habit asks_own;       // else asks for a rank, not for none (the reply
                        // always ends so; worth.hpp weighs these asks)
  Habit asks_for_held;  // a rank they asked for was in their hand, when
                        // the computer asked for it next
};

// How fast the game goes: its rounds, each begun by the person's ask, and
// the asks that went fishing, whoever made them.  A plain value.
struct Pace {
  Tally rounds;
  Tally draws;
};

// What the computer knows of the person from the asks alone, kept up to
// date ask by ask: per rank, what the asks prove of the person's cards and
// what they have seen of the computer's, how they play, and the game's
// pace.  It never sees the person's hand or the deck, and its size is
// fixed however long the game.  A plain value: tests set its fields to
// stand for any moment of a game.
struct PersonModel {
  std::array<RankFacts, kRanks> ranks{};
  Habits habits;
  Pace pace;
  Ask last{Side::PERSON, Rank::None, 0};         // the last ask heard
  Ask before_last{Side::PERSON, Rank::None, 0};  // the one before it

  // Takes in an ask as the table heard it.
  // Requires: the computer's asks name a rank, and no ask hands over more
  // than four cards.
  void hear(const Ask& ask);

  // Takes in that the person has laid `rank` down, where the table shows
  // it.  Requires: rank is not Rank::None.
  void saw_laid_down(Rank rank);

  // Returns the index of the rank the computer took from the person in the
  // last ask, or kNoRank when the last ask took nothing from them.
  std::size_t just_taken() const;

  // Returns the index of the rank of the computer's last ask when it was
  // refused and the person has not drawn since, or kNoRank.
  std::size_t just_refused() const;

 private:
  void hear_person(const Ask& ask);
  void hear_computer(const Ask& ask);
  void count_habits(const Ask& ask);
};

}  // namespace fishbowl

#endif  // FISHBOWL_COMPUTER_PERSON_MODEL_HPP_
