/*
 * Splits at the capitals A to Z only, so other letters and digits stay attached: "Level2Boss"
 * becomes "Level2 Boss".
 */
#include "foundation/helpers/string_extensions.h"

namespace foundation {

std::string SplitCamelCase(std::string_view source) {
  std::string words;
  for (const char letter : source) {
    if (letter >= 'A' && letter <= 'Z' && !words.empty()) words += ' ';
    words += letter;
  }
  // If nothing but whitespace is left, the search gives `npos`, which plus 1 wraps to 0 and erases
  // everything.
  words.erase(words.find_last_not_of(" \t\r\n") + 1);
  return words;
}

}  // namespace foundation
