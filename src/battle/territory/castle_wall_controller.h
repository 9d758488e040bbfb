#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/territory/city_wall.h"

namespace battle {

/// A side's ring: the four city walls below it, held together as the rectangle that is the side's territory.
/// The first two in child order are adjacent.
class CastleWallController final : public Component, public IHasOwner {
 public:
  struct Fields {
    /// The first has the greatest x and z, the third the smallest.
    std::array<Ref<WallSection>, 4> corners;
  };

  explicit CastleWallController(Fields fields);

  /// At the initial size.
  void Initialize();
  void Initialize(Vec2 size);
  void Dispose();
  /// Lets the walls fall apart.
  void Destroy();

  /// Raised with one of its walls and the enemy wall that this has met.
  Event<CityWall&, CityWall&>& WallHit() { return _wallHit; }

  void TakeTurn();
  void StopWalls();
  /// Moves each wall outward by as much as the size along its axis grows, within the configured limits.
  void ChangeCastleSize(float x, float y);
  void ChangeColor(Color color);

  /// At any height. A point on the boundary is outside.
  bool Contains(Vec3 point) const;
  bool Contains(const SceneObject& object) const { return Contains(object.Position()); }
  float AreaSize() const;
  /// The room that the castle has along that axis.
  float GetMaxDistanceByDirection(CardinalDirection direction) const;

  std::span<const Ref<CityWall>> Walls() const { return _walls; }
  std::span<const Ref<WallSection>, 4> Corners() const { return _corners; }
  /// Both are empty for a side that the ring does not have.
  Ref<CityWall> GetWallByDirection(CardinalDirection direction) const;
  /// The two at the ends of that wall, in the order of `Corners`.
  std::span<const Ref<WallSection>> GetCorners(CardinalDirection direction) const;

 private:
  void AssignCorners();
  void IgnoreOwnCollisions();
  void OnWallHit(CityWall& wall, CityWall& enemyWall) { _wallHit.Invoke(wall, enemyWall); }

  std::array<Ref<WallSection>, 4> _corners;
  std::vector<Ref<CityWall>> _walls;
  /// For each of `_walls`.
  std::vector<std::vector<Ref<WallSection>>> _wallCorners;
  /// Nominal: only its changes move walls.
  Vec2 _castleSize;
  Event<CityWall&, CityWall&> _wallHit;
};

}  // namespace battle
