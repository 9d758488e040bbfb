#pragma once

#include <span>
#include <utility>
#include <vector>

#include "battle/territory/building_behaviour.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/pushable.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/color.h"
#include "engine/scene/template.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace battle {

class ActorController;
class DoorBehaviour;
class KingBehaviour;
class UnitSpawnController;

/// A side's castle. Units parked at its four sides push it about inside its ring, capture areas bounce it back, and
/// the touch of any city wall conquers it.
class CastleBehaviour final : public BuildingBehaviour, public IPushable {
 public:
  static constexpr int kMaxPusherCount = 4;
  /// A drop this near its centre is on the castle, not beside it.
  static constexpr float kRadius = 3.5f;

  struct Fields {
    /// Optional.
    Ref<Template> destroyParticle;
    /// Divides the push into a speed.
    float weight = 20;
    std::vector<Ref<MeshRenderer>> flags;
    /// Its footprint, all of which stays inside the ring.
    std::vector<Ref<SceneObject>> corners;
    /// Heard whichever side's castle falls: the player's as a loss, an opponent's as a triumph.
    Sound fallSound;
  };

  explicit CastleBehaviour(Fields fields) : _fields(std::move(fields)) {}

  void Initialize() override;
  void Dispose() override;
  void Destroy() override;

  /// Sets the velocity that it keeps until the next turn.
  void TakeTurn() { _motion = CalculateMotion(); }
  Vec3 CalculateMotion() const;
  /// World units a second.
  Vec3 Motion() const { return _motion; }
  /// One frame's way at that velocity, sliding along a wall that is in the way.
  void Move(Vec3 motion);
  /// Whether its footprint would be inside the ring after that step.
  bool IsInsideWalls(Vec3 offset) const;

  SceneObject& PushedObject() const override { return Object(); }
  std::span<const Ref<PusherBehaviour>> Pushers() const override { return _crew.Members(); }
  /// At the side nearest to `addPosition`.
  bool AddPusher(PusherBehaviour& pusher, Vec3 addPosition) override;
  void RemovePusher(PusherBehaviour& pusher) override;
  /// The side nearest to the point.
  Ref<WallBehaviour> FaceAt(Vec3 addPosition) override { return GetNearWall(addPosition); }

  std::span<const Ref<CastleWall>> Walls() const { return _walls; }
  Ref<CastleWall> GetNearWall(Vec3 position) const;
  /// How far out the point lies from the line of the side that it is most beyond; below 0 inside them all.
  float GapFromSides(Vec3 position) const;
  Ref<CastleWall> GetWallByDirection(CardinalDirection direction) const;

  void ChangeColor(Color color);
  void OpenDoor(Action onOpened = {});
  void CloseDoor(Action onClosed = {});

  Ref<KingBehaviour> King() const { return _king; }
  Ref<UnitSpawnController> CastleSpawner() const { return _castleSpawner; }
  /// Stays where the castle stood when it sinks.
  Ref<SceneObject> DestroyCameraPoint() const { return _destroyCameraPoint; }

 private:
  void Update() override { Move(_motion); }
  void OnTriggerEnter(Collider& other) override;
  void BounceOff(Vec3 point);
  void PlayDestroyParticle();

  Fields _fields;
  std::vector<Ref<CastleWall>> _walls;
  /// Of all four sides.
  Crew _crew;
  Ref<ActorController> _owner;
  Ref<KingBehaviour> _king;
  Ref<UnitSpawnController> _castleSpawner;
  Ref<DoorBehaviour> _door;
  Ref<SceneObject> _destroyCameraPoint;
  Vec3 _motion;
};

}  // namespace battle
