/*
 * Compares and trims text by ASCII rules, also at compile time; trimming returns a view into the
 * caller's text, which has to outlive it.
 */
#pragma once

#include <algorithm>
#include <string_view>

// What <cctype> does, but without regard to the locale.

namespace engine {

constexpr char ToLower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

constexpr std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blanks alone the search gives npos, which is capped to the size and leaves an empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace engine
