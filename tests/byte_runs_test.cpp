#include "byte_runs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reference_answer.hpp"

namespace fishbowl::byte_runs {
namespace {

// One class of bytes, with the bytes it is known to hold written out.
struct ByteClass {
  const char* name;
  bool (*has)(unsigned char);
  bool (*all)(std::uint64_t);
  std::size_t (*skip)(std::string_view, std::size_t);
  std::string bytes;       // every byte has() takes
  std::string word_bytes;  // every byte of the words all() takes
};

std::string ascii() {
  std::string bytes;
  for (int byte = 0; byte < 0x80; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

template <typename Class>
ByteClass class_of(const char* name, std::string bytes,
                   std::string word_bytes) {
  return ByteClass{name,         &Class::has,      &Class::all,
                   &skip<Class>, std::move(bytes), std::move(word_bytes)};
}

const ByteClass kClasses[] = {
    class_of<Ascii>("ascii", ascii(), ascii()),
    class_of<Zeros>("zeros", "0", "0"),
    class_of<Digits>("digits", "0123456789", "0123456789"),
    class_of<Blanks>("blanks", "\t\n\v\f\r ", " "),
};

bool holds(std::string_view bytes, unsigned char byte) {
  return bytes.find(static_cast<char>(byte)) != std::string_view::npos;
}

using Bits = std::mt19937_64;  // its output is fixed for a seed everywhere

// Returns a number from 0 to `bound` - 1.
std::size_t below(Bits& bits, std::size_t bound) {
  return static_cast<std::size_t>(bits() % bound);
}

char pick(Bits& bits, std::string_view from) {
  return from[below(bits, from.size())];
}

TEST(ByteRuns, ByteTestsTakeExactlyTheirBytes) {
  for (const ByteClass& c : kClasses) {
    for (int value = 0; value < 256; ++value) {
      const auto byte = static_cast<unsigned char>(value);
      EXPECT_EQ(c.has(byte), holds(c.bytes, byte)) << c.name << " " << value;
    }
    for (const char byte : c.word_bytes) {
      EXPECT_TRUE(holds(c.bytes, static_cast<unsigned char>(byte))) << c.name;
    }
  }
}

using Word = std::array<unsigned char, 8>;

// Returns words of c.word_bytes with one foreign byte of every value at
// every place, and with two or three foreign bytes of random values at
// random places.
std::vector<Word> words_with_foreign_bytes(const ByteClass& c) {
  Bits bits(20261214);
  const auto own_word = [&] {
    Word word{};
    for (unsigned char& byte : word) {
      byte = static_cast<unsigned char>(pick(bits, c.word_bytes));
    }
    return word;
  };
  std::vector<Word> words;
  for (std::size_t place = 0; place < 8; ++place) {
    for (int value = 0; value < 256; ++value) {
      words.push_back(own_word());
      words.back()[place] = static_cast<unsigned char>(value);
    }
  }
  for (std::size_t foreign = 2; foreign <= 3; ++foreign) {
    for (int n = 0; n < 50'000; ++n) {
      Word word = own_word();
      std::array<std::size_t, 8> places{0, 1, 2, 3, 4, 5, 6, 7};
      for (std::size_t k = 0; k < foreign; ++k) {
        std::swap(places[k], places[k + below(bits, 8 - k)]);
        word[places[k]] = static_cast<unsigned char>(bits());
      }
      words.push_back(word);
    }
  }
  return words;
}

// A word test that let a foreign byte through would skip the end of a run;
// one that turned down a word of the run would cost a byte at a time.
TEST(ByteRuns, WordTestsTakeExactlyTheWordsOfTheirBytes) {
  for (const ByteClass& c : kClasses) {
    for (const Word& word : words_with_foreign_bytes(c)) {
      const bool expected = std::all_of(
          word.begin(), word.end(),
          [&c](unsigned char byte) { return holds(c.word_bytes, byte); });
      // Copied as skip() reads it, whatever the machine's byte order.
      std::uint64_t value = 0;
      std::memcpy(&value, word.data(), word.size());
      ASSERT_EQ(c.all(value), expected)
          << c.name << " "
          << testing::escaped(std::string(word.begin(), word.end()));
    }
  }
}

// Runs of each length at each offset up to a few words, of the bytes all()
// takes or of any of the class's bytes, ended by a foreign byte or by the
// end of what skip() is given, with bytes of the class just beyond that
// end: the skip must stop at exactly the first byte outside the run.
TEST(ByteRuns, SkipStopsAtTheFirstByteOutsideTheRun) {
  constexpr std::size_t kMost = 3 * 8 + 3;
  for (const ByteClass& c : kClasses) {
    Bits bits(42);
    std::string foreign;
    for (int value = 0; value < 256; ++value) {
      if (!holds(c.bytes, static_cast<unsigned char>(value))) {
        foreign += static_cast<char>(value);
      }
    }
    const auto any_byte = [&bits] { return static_cast<char>(bits()); };
    for (std::size_t size = 0; size <= kMost; ++size) {
      for (std::size_t start = 0; start <= size; ++start) {
        for (std::size_t end = start; end <= size; ++end) {
          for (const std::string* fill : {&c.word_bytes, &c.bytes}) {
            std::string bytes;
            while (bytes.size() < start) bytes += any_byte();
            while (bytes.size() < end) bytes += pick(bits, *fill);
            if (end < size) bytes += pick(bits, foreign);
            while (bytes.size() < size) bytes += any_byte();
            bytes += std::string(8, c.word_bytes[0]);
            ASSERT_EQ(c.skip(std::string_view(bytes).substr(0, size), start),
                      end)
                << c.name << " from " << start << " in "
                << testing::escaped(bytes.substr(0, size));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace fishbowl::byte_runs
