// The persons held out from tuning, on the game's texts as the other
// persons' tests feed them.

#include "held_out.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "said.hpp"

namespace fishbowl::bench {
namespace {

using testing::cycle;
using testing::deal;
using testing::kFishedX;
using testing::stalled;

// Returns how many of `seeds` games make `person` type `answer` as its
// last to `said`, each `said` fed to a fresh person.
template <typename MakePerson>
int times_answered(MakePerson make_person, const std::vector<std::string>& said,
                   std::int32_t answer, int seeds) {
  int times = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    Person person = make_person();
    std::int32_t last = -1;
    for (const std::string& text : said) last = person(seen_in(text), random);
    times += last == answer ? 1 : 0;
  }
  return times;
}

// The computer takes the sevens, and takes back every seven the person
// takes: each game the person takes back for a number of cycles drawn anew,
// from 2 to 120, and then fishes with 0, as it holds no rank the computer
// surely lacks.
TEST(HeldOutPersons, FirstPersonFirstCheck) {
  const std::string took =
      cycle(kFishedX, "Human has 7s.", "5H 5D 5S 2C 3C 8D");
  const std::string again = stalled(1, 7)[0].said;
  std::set<int> patiences;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    Person person = moody_person();
    person(seen_in(deal("7H 7D 5H 5D 5S 2C 3C")), random);
    // The fishing with 0 above showed nothing; the take-backs start here.
    int quiet = 0;
    for (std::int32_t answer = person(seen_in(took), random); answer == 7;
         answer = person(seen_in(again), random)) {
      ++quiet;
      ASSERT_LE(quiet, 120);
    }
    patiences.insert(quiet);
    EXPECT_GE(quiet, 2);
  }
  // Many patiences, not one.
  EXPECT_GE(patiences.size(), 20U);
}

// Its first ask is refused, and the computer then takes the sevens and
// every seven the person takes back.  When its patience runs out it asks
// for the rank it was refused, if it still holds it, to draw, as the
// computer has drawn nothing since; it fishes with 0 when that rank was
// the sevens, which the computer has held since.
TEST(HeldOutPersons, FirstPersonSecondCheck) {
  const std::string hand = "5H 2C 3C 4C 9D 8D";
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Random random(seed);
    Person person = moody_person();
    const std::int32_t refused =
        person(seen_in(deal("7H 7D 5H 2C 3C 4C 9D")), random);
    std::int32_t answer =
        person(seen_in(cycle(kFishedX, "Human has 7s.", hand)), random);
    for (int cycles = 0; answer == 7 && cycles < 200; ++cycles) {
      answer = person(seen_in(cycle("Computer has 7s.", "Human has 7s.", hand)),
                      random);
    }
    EXPECT_EQ(answer, refused == 7 ? 0 : refused) << seed;
  }
}

TEST(HeldOutPersons, SecondPersonCheck) {
  const std::vector<std::string> said = {
      deal("7H 2C 3C 4C 5C 9C 10C"),
      cycle(kFishedX, "Human has 7s.", "2C 3C 4C 5C 9C 10C 8D")};
  // 60 in 100: 120 of 200, give or take four standard deviations (28).
  const int backs =
      times_answered([] { return sometimes_asks_back_person(); }, said, 7, 200);
  EXPECT_NEAR(backs, 120, 28);
  EXPECT_EQ(times_answered([] { return sometimes_asks_back_person(100); }, said,
                           7, 20),
            20);
  EXPECT_EQ(
      times_answered([] { return sometimes_asks_back_person(0); }, said, 7, 20),
      0);
  // Else a rank it holds, whatever it is.
  for (const std::int32_t rank : {2, 3, 4, 5, 8, 9, 10}) {
    EXPECT_GT(times_answered([] { return sometimes_asks_back_person(0); }, said,
                             rank, 200),
              0)
        << rank;
  }
}

TEST(HeldOutPersons, ThirdPersonCheck) {
  // Refused the nines, it draws a third; it holds a single jack, which
  // the computer asked for, and a single six.
  const std::vector<std::string> said = {
      deal("9H 9D JC 6S 2C 2D 2H"),
      cycle("Computer does not have 9s. Go fish.",
            "Human does not have Js. Computer goes fish.",
            "9H 9D JC 6S 2C 2D 2H 9S")};
  // 30 in 100: 60 of 200, give or take four standard deviations (26).
  EXPECT_NEAR(times_answered([] { return stubborn_person(); }, said, 9, 200),
              60, 26);
  EXPECT_EQ(times_answered([] { return stubborn_person(0); }, said, 11, 20),
            20);
  // Without the jack, the rank it holds fewest of: the six.
  const std::vector<std::string> without = {
      said[0], cycle("Computer does not have 9s. Go fish.", "Human has Js.",
                     "9H 9D 6S 2C 2D 2H 9S")};
  EXPECT_EQ(times_answered([] { return stubborn_person(0); }, without, 6, 20),
            20);
}

}  // namespace
}  // namespace fishbowl::bench
