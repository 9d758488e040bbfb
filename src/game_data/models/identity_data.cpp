/*
 * Hands out kings and colours to the sides of a battle, the first to the player and the others at
 * random without repeats until all are used.
 */
#include "game_data/models/identity_data.h"

#include "engine/core/random.h"

namespace game_data {
namespace {

// `left` is the caller's bag, refilled without the player's entry when it runs empty. With four
// entries, three opponents get the three others in random order, and a fourth starts a new round.
// The player's draw leaves the bag alone.
template <class T>
T Draw(const std::vector<T>& all, std::vector<T>& left, bool isPlayer) {
  if (isPlayer) return all.front();
  if (left.empty()) left.assign(all.begin() + 1, all.end());
  const int index = Random().Range(0, static_cast<int>(left.size()));
  T drawn = left.at(index);
  left.erase(left.begin() + index);
  return drawn;
}

}  // namespace

std::vector<Color> NameColorData::GetColors() const {
  std::vector<Color> colors;
  for (const auto& [color, castle] : _castles) colors.push_back(color);
  return colors;
}

PlayerNameTypeData NameColorData::GetRandomName(bool isPlayer) const { return Draw(_types, _tempTypes, isPlayer); }

// The colours are gathered anew for each draw, while `_tempColors` carries the bag from one call
// to the next.
Color NameColorData::GetRandomColor(bool isPlayer) const { return Draw(GetColors(), _tempColors, isPlayer); }

}  // namespace game_data
