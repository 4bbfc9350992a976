#ifndef FISHBOWL_BENCH_HELD_OUT_HPP_
#define FISHBOWL_BENCH_HELD_OUT_HPP_

// The scripted persons held out from tuning: a computer is tuned against
// the persons of persons.hpp alone, by someone who does not read this
// file's code, and these show how it fares against habits it was not
// shaped to meet.

#include "rules.hpp"

namespace fishbowl::bench {

// Keeps books from the dialogue alone, trusting no rule.  Asks for a rank
// whose set it completes for certain; fishes with 0 once ten cycles have
// passed without a draw; else takes back what the computer surely holds,
// most first, or asks for the rank it holds most of among those the
// computer may hold, or fishes with 0.
Person counting_person();

// Keeps the expert's books and plays as the expert does, but fishes by
// asking, at random, for a rank it holds none of that the computer may
// hold: a chance at the computer's cards, and a false show of its own.
Person bluffing_person();

// Keeps books from the dialogue alone, with a patience drawn anew each
// game, each of 2 to 120 cycles as likely.  Asks for a rank whose set it
// completes for certain; else, while its patience lasts, takes back what
// the computer surely holds, most first, or asks for a rank it holds at
// random; once it runs out, asks for a rank it holds that the computer
// surely lacks, to draw, or else fishes with 0.
Person moody_person();

// Asks back the rank the computer just took `percent` times in a hundred;
// otherwise, and when nothing was taken, asks for a rank it holds at
// random (any rank with an empty hand).
// Requires: 0 <= percent <= 100.
Person sometimes_asks_back_person(int percent = 60);

// Asks again for the rank the computer just said it lacked `percent`
// times in a hundred, whether it holds it or not; otherwise asks for the
// rank the computer last asked for, if it holds some, else for the rank it
// holds fewest of (any rank with an empty hand).
// Requires: 0 <= percent <= 100.
Person stubborn_person(int percent = 30);

}  // namespace fishbowl::bench

#endif  // FISHBOWL_BENCH_HELD_OUT_HPP_
