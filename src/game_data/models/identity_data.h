#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "foundation/core/serializable_dictionary.h"
#include "game_data/value_sets.h"

namespace game_data {

/// A king's name and outfit.
struct PlayerNameTypeData {
  std::string name;
  KingsClothing clothing = KingsClothing::Crown;
};

/// The same as one side's own asset.
using EnemyData = PlayerNameTypeData;

/// One side's colour, and the picture that stands for it on the scoreboard.
struct ColorData {
  Color color;
  Asset<Sprite> sprite;
};

using CastleColorDictionary = foundation::SerializableDictionary<Color, Asset<Sprite>>;

/// The kings and colours that the sides of a battle can have. The first of each is the player's, and there are at
/// least two of each.
class NameColorData {
 public:
  NameColorData(std::vector<PlayerNameTypeData> types, CastleColorDictionary castles)
      : _types(std::move(types)), _castles(std::move(castles)) {}

  std::vector<PlayerNameTypeData> GetTypes() const { return _types; }
  std::vector<Color> GetColors() const;
  /// Throws `std::out_of_range` for a colour that is not one of these.
  Asset<Sprite> GetCastleByColor(Color color) const { return _castles[color]; }

  /// An opponent's comes again only after all the others have been drawn.
  PlayerNameTypeData GetRandomName(bool isPlayer) const;
  Color GetRandomColor(bool isPlayer) const;

 private:
  std::vector<PlayerNameTypeData> _types;
  CastleColorDictionary _castles;
  /// Not drawn yet.
  mutable std::vector<PlayerNameTypeData> _tempTypes;
  mutable std::vector<Color> _tempColors;
};

}  // namespace game_data
