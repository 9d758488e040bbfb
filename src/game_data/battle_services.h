#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game_data/models/unit_data.h"
#include "game_data/value_sets.h"

namespace game_data {

/// One of the unit templates of a side's spawner.
struct UnitKind {
  UnitTypes type = UnitTypes::Pusher;
  Asset<UnitData> data;
};

/// All that the game data needs of the battle above it. The battle implements it and the scene installs it.
/// A `sideId` is always one for which `HasSide` holds.
class BattleServices {
 public:
  virtual ~BattleServices() = default;

  /// For as long as the engine runs, or until the next is installed.
  static void Install(std::unique_ptr<BattleServices> services);
  /// Throws `std::logic_error` when none is installed.
  static BattleServices& Get();

  /// The sides of the loaded level, in its order, the defeated ones included.
  virtual std::vector<int> SideIds() const = 0;
  /// Whether it is one of those. Asked every frame.
  virtual bool HasSide(int sideId) const = 0;
  /// The name of the side's object, for the log.
  virtual std::string SideName(int sideId) const = 0;

  virtual float Gold(int sideId) const = 0;
  virtual void SetGold(int sideId, float amount) = 0;

  /// In the spawner's order.
  virtual std::vector<UnitKind> UnitKinds(int sideId) const = 0;
  /// One unit at a free spawn point of the side's castle. Tells whether one appeared.
  virtual bool SpawnAtCastle(int sideId, UnitTypes type) = 0;
  virtual void SpawnAt(int sideId, const UnitData& data, Vec3 position) = 0;

  /// The floating "+" and amount, in the currency's colour and with its icon.
  virtual void ShowCurrencyText(int amount, CurrencyType currency, Vec3 position) = 0;
  /// A floating text without an icon.
  virtual void ShowText(std::string_view text, Color color, Vec3 position) = 0;
};

}  // namespace game_data
