/*
 * Holds a side's city walls together as one rectangle, whose corner sections mark its bounds.
 * `Initialize` gathers the walls, pairs them with their corners and stops them colliding with each
 * other, then sets the size, and only after that lets them move and passes on their hits. Later
 * resizing turns the requested size into a growth by which each wall is shifted, and the
 * containment test reads the corners' current positions, so it follows the walls.
 */
#include "battle/territory/castle_wall_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/physics.h"
#include "game_data/game_config.h"

namespace battle {

using game_data::GameConfig;

CastleWallController::CastleWallController(Fields fields)
    : _corners(fields.corners), _castleSize(GameConfig::kInitialCastleSize) {}

void CastleWallController::Initialize() { Initialize(GameConfig::kInitialCastleSize); }

void CastleWallController::Initialize(Vec2 size) {
  _walls = Object().GetAllInChildren<CityWall>();
  for (const Ref<CityWall>& wall : _walls) wall->Initialize();
  AssignCorners();
  IgnoreOwnCollisions();
  // Needs the walls initialized, since that fills the list of objects they shift. Asking for the
  // size already held gives a growth of zero and moves nothing.
  ChangeCastleSize(size.x, size.y);
  for (const Ref<CityWall>& wall : _walls) {
    wall->SetCanMove(true);
    wall->WallHit().Add(this, &CastleWallController::OnWallHit);
  }
}

void CastleWallController::AssignCorners() {
  _wallCorners.clear();
  for (const Ref<CityWall>& wall : _walls) {
    // Added even if no corner matches, so that the indices stay in step with `_walls`, as
    // `GetCorners` requires.
    std::vector<Ref<WallSection>>& pair = _wallCorners.emplace_back();
    for (const Ref<WallSection>& corner : _corners) {
      const Vec3 apart = glm::abs(corner->Object().Position() - wall->Object().Position());
      // A corner ends this wall if it is in line with the wall's position on exactly one axis. For
      // a wall at x 0, z 10 and a `kInLine` well below 10, the corner at (10, 10) matches in z
      // alone, while the one at (10, -10) is off on both axes.
      if ((apart.x < CityWall::kInLine) != (apart.z < CityWall::kInLine)) pair.push_back(corner);
    }
  }
}

void CastleWallController::IgnoreOwnCollisions() {
  std::vector<Ref<BoxCollider>> earlier;
  for (const Ref<CityWall>& wall : _walls) {
    for (const Ref<BoxCollider>& collider : wall->Colliders()) {
      // Pairing each collider only with those before it covers each pair once: four walls with one
      // collider each take 6 calls.
      for (const Ref<BoxCollider>& other : earlier) Physics::IgnoreCollision(*collider, *other);
      earlier.push_back(collider);
    }
  }
}

void CastleWallController::Dispose() {
  for (const Ref<CityWall>& wall : _walls) {
    wall->Dispose();
    wall->WallHit().Remove(this, &CastleWallController::OnWallHit);
  }
}

void CastleWallController::Destroy() {
  for (const Ref<CityWall>& wall : _walls) wall->Destroy();
}

void CastleWallController::TakeTurn() {
  for (const Ref<CityWall>& wall : _walls) wall->TakeTurn();
}

void CastleWallController::StopWalls() {
  for (const Ref<CityWall>& wall : _walls) {
    wall->SetCanMove(false);
    // No turn follows that would lay it.
    wall->ToggleDust(false);
  }
}

void CastleWallController::ChangeCastleSize(float x, float y) {
  const Vec2 size = glm::clamp(Vec2(x, y), GameConfig::kMinCastleSize, GameConfig::kMaxCastleSize);
  // Growth is measured between clamped sizes, so asking again for more than the limit moves
  // nothing. Going from 20 by 20 to 24 by 22, if the limits allow it, moves East and West out by 4
  // each and North and South by 2 each.
  const Vec2 growth = size - std::exchange(_castleSize, size);
  for (const Ref<CityWall>& wall : _walls) {
    if (IsNorthOrSouth(wall->CardinalDirection())) wall->SetSize(growth.y);
    if (IsEastOrWest(wall->CardinalDirection())) wall->SetSize(growth.x);
  }
}

void CastleWallController::ChangeColor(Color color) {
  for (const Ref<CityWall>& wall : _walls) wall->ChangeColor(color);
}

bool CastleWallController::Contains(Vec3 point) const {
  // The first and third corners are diagonally opposite, so these two are enough to bound the
  // rectangle.
  const Vec3 max = _corners[0]->Object().Position();
  const Vec3 min = _corners[2]->Object().Position();
  return point.x < max.x && point.z < max.z && point.x > min.x && point.z > min.z;
}

// The product is the area only because the first two walls are adjacent; two opposite ones would
// give a squared side. `at` throws if no walls have been gathered yet.
float CastleWallController::AreaSize() const { return _walls.at(0)->Length() * _walls.at(1)->Length(); }

float CastleWallController::GetMaxDistanceByDirection(CardinalDirection direction) const {
  constexpr float kCastleWidth = 6;
  // Anything but the four sides has no opposite wall to measure to, and the lowest float loses
  // every comparison with a real distance.
  if (Opposite(direction) == CardinalDirection::None) return std::numeric_limits<float>::lowest();
  return GetWallByDirection(direction)->GetDistance(*GetWallByDirection(Opposite(direction))) - kCastleWidth;
}

Ref<CityWall> CastleWallController::GetWallByDirection(CardinalDirection direction) const {
  return WallFacing(_walls, direction);
}

std::span<const Ref<WallSection>> CastleWallController::GetCorners(CardinalDirection direction) const {
  const auto wall = std::ranges::find(_walls, GetWallByDirection(direction));
  // An empty result from `GetWallByDirection` matches no wall and ends here. The span returned
  // below points into `_wallCorners`, so it must not be kept across another `Initialize`.
  if (wall == _walls.end()) return {};
  return _wallCorners[wall - _walls.begin()];
}

}  // namespace battle
