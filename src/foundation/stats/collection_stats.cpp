/*
 * Brings both accepted forms of a list's text to the object form.
 */
#include "foundation/stats/collection_stats.h"

#include <fmt/format.h>

namespace foundation {

std::string BareArrayWrapped::Stored(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  const bool isBareArray = first != std::string_view::npos && text[first] == '[';
  // `[1,2]` becomes `{"_list":[1,2]}`; blank text passes through unchanged.
  return isBareArray ? fmt::format(R"({{"_list":{}}})", text) : std::string(text);
}

}  // namespace foundation
