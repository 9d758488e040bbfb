/*
 * Looks up an icon entry by a linear search from the front, with an empty entry for unknown keys.
 */
#include "game_data/models/icon_match_data.h"

#include <algorithm>

namespace game_data {

const IconKeyMatch& IconMatchData::Find(std::string_view key) const {
  // Static, because callers get a reference that must outlast this call.
  static const IconKeyMatch kNone;
  const auto found = std::ranges::find(_matches, key, &IconKeyMatch::key);
  return found != _matches.end() ? *found : kNone;
}

}  // namespace game_data
