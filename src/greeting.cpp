/*
 * Writes the fixed opening banner to the stream the caller passes.
 */
#include "greeting.hpp"

namespace fishbowl {

void print_greeting(std::ostream& out) {
  out << "Welcome to the Go Fish Game!\n"
      << "----------------------------\n"
      << "Working game\n";
}

}  // namespace fishbowl
