#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/layer.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "foundation/update/base_game_behaviour.h"
#include "game_data/models/identity_data.h"
#include "game_data/value_sets.h"

namespace battle {

class CastleBehaviour;
class CastleWallController;
class CityWall;
class EconomyController;
class IPushable;
class UnitBehaviour;
class UnitCollectController;

/// One side of a battle. It sits at the root of the side's objects and ties its castle, wall ring, gold, hand and
/// units together.
class ActorController : public foundation::BaseGameBehaviour {
 public:
  struct Fields {
    /// 0 for the player, 1 to n for the opponents.
    int id = 0;
    game_data::ColorData colorData;
    game_data::EnemyData enemyData;
    Ref<SceneObject> unitParent;
    /// How near a wall a drop must be to push it.
    float dropPointThreshold = 3;
  };

  explicit ActorController(Fields fields) : _fields(std::move(fields)) {}

  /// Raised once for a side.
  static Event<ActorController&>& Defeated();
  /// Raised with a side's own wall and the enemy wall that it touched.
  static Event<CityWall&, CityWall&>& EnemyHit();

  /// The session offers each side a name, a colour and an outfit; the side keeps to its authored ones.
  virtual void Initialize(std::string_view playerName, engine::Color playerColor, game_data::KingsClothing clothing);
  virtual void Dispose();

  virtual bool IsPlayer() const { return false; }
  virtual int Id() const { return _fields.id; }
  virtual std::string Name() const { return _fields.enemyData.name; }
  engine::Color Color() const { return _fields.colorData.color; }
  Asset<Sprite> CastleSprite() const { return _fields.colorData.sprite; }
  static game_data::Difficulty Difficulty() { return game_data::Difficulty::Normal; }

  Ref<CastleBehaviour> Castle() const { return _castle; }
  Ref<CastleWallController> WallController() const { return _wallController; }
  Ref<battle::EconomyController> EconomyController() const { return _economyController; }
  Ref<UnitCollectController> Collector() const { return _collector; }
  Ref<SceneObject> UnitParent() const { return _fields.unitParent; }

  /// The area inside the wall ring; 0 once defeated.
  float Size() const;
  bool IsDefeated() const { return _isDefeated; }
  /// Does nothing the second time.
  virtual void Defeat();

  /// The living units, oldest first.
  std::span<const Ref<UnitBehaviour>> OwnedUnits() const { return _ownedUnits; }
  float TotalPower() const { return _totalPower; }
  virtual void AddUnit(UnitBehaviour& unit);
  virtual void RemoveUnit(UnitBehaviour& unit);

  /// The side's share of a turn: its walls, then its castle.
  virtual void TakeTurn();

  /// What pushers dropped at that point would push; empty if nothing is in reach.
  virtual Ref<IPushable> GetNearestPushable(Vec3 currentPosition) const;
  /// How near a wall's line a drop must be to push it.
  float DropPointThreshold() const { return _fields.dropPointThreshold; }
  /// The distance across to the wall's line, wherever the wall ends.
  static float GetNearestWall(Vec3 currentPosition, const CityWall& wall);

  /// Buys or upgrades a random kind of unit.
  void Purchase() const;
  void Upgrade() const;
  /// A gift of gold, for trying things out.
  void AddCurrency() const;

 protected:
  /// The castle, if a drop at that point is beside it, within as far from the line of a side as a wall reaches.
  Ref<IPushable> CastleBeside(Vec3 position) const;
  /// The wall of the ring whose line is nearest the point, and how near; the earlier wall of a tie. None without walls.
  std::pair<Ref<CityWall>, float> NearestWall(Vec3 position) const;

  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  virtual void OnSessionStarted();
  virtual void OnSessionEnded(bool success);
  virtual void OnWallHit(CityWall& wall, CityWall& enemyWall);
  /// Lets the castle and the ring fall apart, once the side is defeated.
  virtual void Fall();

 private:
  void OnStatInitializationComplete();
  void OnCastleConquered() { Defeat(); }

  Fields _fields;
  Ref<CastleBehaviour> _castle;
  Ref<CastleWallController> _wallController;
  Ref<battle::EconomyController> _economyController;
  Ref<UnitCollectController> _collector;
  std::vector<Ref<UnitBehaviour>> _ownedUnits;
  float _totalPower = 0;
  bool _isDefeated = false;
};

}  // namespace battle
