#ifndef FISHBOWL_TESTS_CARD_TEXT_HPP_
#define FISHBOWL_TESTS_CARD_TEXT_HPP_

// Lets tests write hands the way the game prints them: "5H 5D 7C".

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cards.hpp"

namespace fishbowl::testing {

inline std::string text(Card card) {
  std::ostringstream out;
  out << card;
  return out.str();
}

inline std::string text(const std::vector<Card>& cards) {
  std::string joined;
  for (const Card card : cards) {
    if (!joined.empty()) joined += ' ';
    joined += text(card);
  }
  return joined;
}

// Returns the cards named in `names`, separated by blanks.
inline std::vector<Card> cards(std::string_view names) {
  std::vector<Card> result;
  std::istringstream words{std::string(names)};
  std::string name;
  while (words >> name) {
    bool found = false;
    for (const Card card : new_deck_order()) {
      if (text(card) == name) {
        result.push_back(card);
        found = true;
      }
    }
    if (!found) throw std::invalid_argument("no such card: " + name);
  }
  return result;
}

}  // namespace fishbowl::testing

#endif  // FISHBOWL_TESTS_CARD_TEXT_HPP_
