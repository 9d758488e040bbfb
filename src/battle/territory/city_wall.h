#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "battle/territory/crew.h"
#include "battle/territory/pushable.h"
#include "battle/territory/wall_behaviour.h"
#include "battle/territory/wall_section.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/color.h"
#include "engine/core/event.h"

namespace engine {
class BoxCollider;
class CutoutController;
}  // namespace engine

namespace battle {

/// One of the four walls around a side's territory. Its pushers move it outward, or a fight moves it either way; it
/// takes its two corners along, and grows or shrinks by whole sections when the walls beside it move them.
///
/// Its forward axis points into the territory. Its object carries two box colliders, a solid one and a trigger.
class CityWall final : public WallBehaviour, public IPushable {
 public:
  /// Two points that differ by less than this on an axis are in line.
  static constexpr float kInLine = 0.1f;

  enum class WallDirection { Horizontal = 0, Vertical = 1 };

  /// What a wall plays. An opponent's wall is softer, and only the player's is heard to clash.
  struct Sounds {
    /// As its pushers set it off.
    Sound moving;
    Sound opponentMoving;
    /// As it hits an enemy's wall.
    Sound clash;
    /// Again and again while its pushers fight.
    Sound fight;
  };

  struct Fields {
    battle::CardinalDirection cardinalDirection = CardinalDirection::None;
    /// Spans the gap between the corners; the cut-out trims the middle sections to it.
    Ref<SceneObject> visualBox;
    Ref<CutoutController> cutoutController;
    /// Holds at least one middle section. Its x axis is the section line.
    Ref<SceneObject> sectionParent;
    /// The start lies lower on the section line. Each is a child of one of the two walls that it joins.
    Ref<WallSection> startCorner;
    Ref<WallSection> endCorner;
    /// A child, shown with the highlight. It reaches from corner to corner when its x scale is the wall's length.
    Ref<SceneObject> glow;
    Sounds sounds;
  };

  explicit CityWall(Fields fields);

  void Initialize() override;
  void Dispose() override;
  /// Lets it fall apart. It can still be measured, but nothing touches it any more.
  void Destroy();
  bool IsDestroyed() const { return _isDestroyed; }

  // Motion

  /// Turns its pushers' power into its speed, unless a fight sets that.
  void TakeTurn();
  /// World units a second along `PushDirection`.
  float Motion() const { return _motion; }
  /// Takes power for each unit of length: it is limited to `GameConfig::MaxWallSpeed`, and a tenth of it is the speed.
  void SetMotion(float push);
  bool IsMoving() const;
  bool CanMove() const { return _canMove; }
  void SetCanMove(bool canMove) { _canMove = canMove; }
  /// Moves it outward at once.
  void SetSize(float delta);
  bool IsInMap() const;
  /// Whether it has stopped for good at the map's edge.
  bool IsMaxPos() const { return _isMaxPos; }

  // Pushers

  SceneObject& PushedObject() const override { return Object(); }
  std::span<const Ref<PusherBehaviour>> Pushers() const override { return _crew.Members(); }
  bool AddPusher(PusherBehaviour& pusher, Vec3 addPosition) override;
  void RemovePusher(PusherBehaviour& pusher) override;
  Ref<WallBehaviour> FaceAt(Vec3 /*addPosition*/) override { return *this; }
  /// Also stops them.
  void RemovePushers() { _crew.Dismiss(); }
  /// Counts a pusher's power without setting it to work or watching it.
  void IncreasePusherPower(PusherBehaviour& pusher) { _crew.AddUnwatched(pusher); }
  float PusherPower() const { return _crew.Power(); }

  // Fights

  /// Raised with this wall and an enemy wall that it has met head on: once for each, until its fight ends.
  Event<CityWall&, CityWall&>& WallHit() { return _wallHit; }
  Event<CityWall&>& CombatEnded() { return _combatEnded; }
  bool InCombat() const { return _inCombat; }
  void OnCombatStart() { _inCombat = true; }
  void OnCombatEnd();
  float Weight() const { return Length(); }

  // Geometry

  WallSection& StartSection() const { return *_corners.front(); }
  WallSection& EndSection() const { return *_corners.back(); }
  std::span<const Ref<WallSection>, 2> Corners() const { return _corners; }
  /// From the start corner on.
  std::span<const Ref<WallSection>> MidSections() const { return _midSections; }
  std::span<const Ref<BoxCollider>> Colliders() const { return _colliders; }
  float Length() const;
  Vec3 Center() const;
  /// A vertical wall runs along z.
  WallDirection Direction() const;
  /// Outward.
  Vec3 PushDirection() const override { return -Object().Forward(); }
  /// The inward unit vector.
  Vec3 GetUnitDropOffset() const { return -V3(CardinalDirection()); }
  /// The middle of the stretch that faces the other wall; without one, the corner nearest to that wall's.
  Vec3 GetCenterPoint(const CityWall& otherWall) const;
  /// The object of the nearest middle section. Empty once the wall is destroyed.
  Ref<SceneObject> GetNearestSection(Vec3 position) const;

  // Display

  void ChangeColor(Color color);
  /// Drop markers along it, and the highlight.
  void ToggleIndicator(bool shown) override;
  /// Lets it glow from corner to corner, and its stone pulse in the side's colour.
  void ToggleHighLight(bool shown);
  /// Raises dust along the middle of the wall, and not at its ends.
  void ToggleDust(bool shown);
  /// Along the stretch that faces the other wall.
  void PlayHitParticle(const CityWall& enemyWall);

 private:
  enum class SectionPosition { Start = 0, End = 1 };

  /// A stretch of the section line, without its ends.
  struct Stretch {
    bool Holds(const WallSection& section) const;

    float from = 0;
    float to = 0;
  };

  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  bool IsOpponentOf(const CityWall& other) const;

  /// Where the wall and its corners stood when its sections were last fitted between them.
  struct Fitting {
    Vec3 start;
    Vec3 end;
    Vec3 wallAt;
    Quat wallTurn;

    bool operator==(const Fitting&) const = default;
  };

  void InitializeSections();
  /// Adds or removes a section at each end, if the corners need it, and fits the rest between them. Once they are
  /// fitted, nothing is done again until the wall or a corner moves.
  void UpdateStructure();
  void AddSection(SectionPosition position);
  void RemoveSection(SectionPosition position);
  void FitToCorners();
  float OnSectionLine(const WallSection& section) const;
  Stretch BetweenCorners() const;
  Stretch OverlapWith(const CityWall& other) const;

  Ref<SceneObject> _visualBox;
  Ref<CutoutController> _cutoutController;
  Ref<SceneObject> _sectionParent;
  std::array<Ref<WallSection>, 2> _corners;
  Ref<SceneObject> _glow;
  Sounds _sounds;
  std::vector<Ref<WallSection>> _midSections;
  std::optional<Fitting> _fitted;
  /// What `ToggleDust` last showed, until the sections change.
  std::optional<bool> _isDustShown;
  /// Shared by all middle sections, so that one tween recolours the whole wall.
  MaterialSet _midSectionMaterials;
  std::vector<Ref<BoxCollider>> _colliders;
  /// Its own object, and the corners that are not below it.
  std::vector<Ref<SceneObject>> _movingTransforms;

  Crew _crew;
  std::vector<Ref<CityWall>> _collidedWalls;
  Event<CityWall&, CityWall&> _wallHit;
  Event<CityWall&> _combatEnded;

  Color _color = kWhite;
  Tween _highlight;
  float _motion = 0;
  bool _isInitialized = false;
  bool _isDestroyed = false;
  bool _canMove = false;
  bool _isMaxPos = false;
  bool _inCombat = false;
  bool _isIndicatorPlaying = false;
};

}  // namespace battle
