// A game that nobody ends must cost no more memory than any other: a
// million cycles of a locked game, the smart computer weighing every ask
// of its own on its imagined deals, with every byte the program allocates
// counted.  A test binary of its own, since it replaces operator new.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "card_text.hpp"
#include "game.hpp"

namespace {

// The bytes allocated through operator new and not yet given back.
std::atomic<std::size_t> live_bytes{0};

// Room in front of each block for its size, aligned for any type.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  live_bytes += size;
  return static_cast<char*>(block) + kHeader;
}

void* allocate_or_null(std::size_t size) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  live_bytes -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The standard library takes its temporary buffers, as stable_partition's,
// from the nothrow forms and gives them back through the sized delete
// below, which reads the size in front of the block: so these must put it
// there too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_or_null(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_or_null(size);
}
void operator delete(void* pointer) noexcept { release(pointer); }
void operator delete[](void* pointer) noexcept { release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept {
  release(pointer);
}

namespace fishbowl {
namespace {

using testing::cards;

// How many cycles the game is played after the first thousand.
#ifdef FISHBOWL_LOCKED_CYCLES
constexpr int kCycles = FISHBOWL_LOCKED_CYCLES;
#else
constexpr int kCycles = 1'000'000;
#endif

// Formats everything and keeps nothing.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Returns the deal: the person gets the hearts from ace to seven, the
// computer the other hearts and the ace of diamonds; the stock holds the
// rest with the clubs at the bottom.  A set needs all four suits, and no
// club is drawn before the game locks, so no rank ever leaves the game.
Deck locking_deck() {
  const std::vector<Card> human = cards("AH 2H 3H 4H 5H 6H 7H");
  const std::vector<Card> computer = cards("8H 9H 10H JH QH KH AD");
  const std::vector<Card> stock = cards(
      "8D 9D 10D JD QD KD 2D 3D 4D 5D 6D 7D "
      "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS "
      "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC");
  std::vector<Card> bottom_to_top(stock.rbegin(), stock.rend());
  for (std::size_t i = 7; i-- > 0;) {
    bottom_to_top.push_back(computer[i]);
    bottom_to_top.push_back(human[i]);
  }
  return Deck(std::move(bottom_to_top));
}

// The smart computer, with a note of what it last took.
struct Noting {
  Strategy computer;
  Rank& taken;

  void hear(const Ask& ask) {
    if (ask.asker == Side::COMPUTER) {
      taken = ask.handed_over > 0 ? ask.rank : Rank::None;
    }
    computer.hear(ask);
  }
  std::int32_t choose(const ComputerView& view, Random& random) {
    return computer.choose(view, random);
  }
};

// The person asks back what the computer has just taken; else for a rank
// they lack that the computer holds; else, lacking a rank, goes fishing.
// Once they hold every rank, the computer can never fish again and the
// person never needs to: no card is drawn, and the game never ends.
TEST(LockedGame, AMillionCyclesCostNoMoreMemoryThanAFew) {
  Rank taken = Rank::None;
  const Game* game = nullptr;
  const auto number_of = [](Rank rank) {
    return rank == Rank::ACE ? 1 : static_cast<int>(rank);
  };
  Input in([&](std::span<char> block) -> std::size_t {
    int answer = 0;
    if (taken != Rank::None) {
      answer = number_of(taken);
    } else {
      std::array<bool, 15> held{};
      for (const Card card : game->human().hand()) {
        held[static_cast<std::size_t>(card.card_rank)] = true;
      }
      for (const Card card : game->computer().hand()) {
        if (!held[static_cast<std::size_t>(card.card_rank)]) {
          answer = number_of(card.card_rank);
        }
      }
    }
    const std::string line = std::to_string(answer) + "\n";
    return line.copy(block.data(), block.size());
  });
  Discard discard;
  std::ostream out(&discard);
  Random random(1);
  Game locked(Console{in, out}, random,
              Strategy(Noting{smart_strategy(), taken}), locking_deck());
  game = &locked;
  const auto cycle = [&] {
    ASSERT_FALSE(locked.human_turn()) << "the person stopped";
    locked.computer_turn();
  };
  for (int i = 0; i < 1000; ++i) cycle();
  const std::size_t deck = locked.deck().size();
  const std::size_t bytes = live_bytes;
  for (int i = 0; i < kCycles; ++i) cycle();
  EXPECT_EQ(locked.deck().size(), deck) << "the game was not locked";
  EXPECT_GT(deck, 0U);
  // Hands change size as cards move, so a few hundred bytes may come and
  // go; a record of the game would have grown by megabytes.
  EXPECT_LT(live_bytes, bytes + 4096) << "grew from " << bytes;
}

}  // namespace
}  // namespace fishbowl
