#pragma once

#include <optional>
#include <string>

#include "battle/layer.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace battle {

class IndicatorBehaviour;

/// One piece of a city wall: a corner tower, or one of the pooled pieces between two of them.
class WallSection final : public Component {
 public:
  /// The material slots of a section's mesh.
  static constexpr int kMainSlot = 0;
  static constexpr int kColoredSlot = 1;

  struct Fields {
    bool isCorner = false;
    /// Whether it takes copies of its materials when it wakes.
    bool cloneMaterial = false;
    /// Optional.
    Ref<SceneObject> dustParticle;
    Ref<SceneObject> hitParticlePoint;
  };

  explicit WallSection(Fields fields) : _fields(fields) {}

  /// Its own among all sections, in the pool too.
  std::string Id() const;
  bool IsCorner() const { return _fields.isCorner; }
  /// Along its own axes, as first measured.
  Vec3 BoundsSize() const;

  const MaterialSet& Materials() const;
  void SetMaterials(const MaterialSet& materials);

  /// Marks it as in use.
  void Initialize() { _isInitialized = true; }
  /// Returns a section that is in use to the pool, and leaves any other where it is.
  void Dispose();
  /// Lets it crumble and sink, and then disposes of it.
  void Destroy();

  void ToggleDust(bool shown);
  void ToggleIndicator(bool shown);
  void PlayHitParticle();

 private:
  void Awake() override;

  void StopFalling();

  Fields _fields;
  Ref<MeshRenderer> _renderer;
  Ref<IndicatorBehaviour> _indicator;
  mutable std::optional<Vec3> _boundSize;
  Vec3 _restScale{1};
  Tween _destroySequence;
  bool _isInitialized = false;
  bool _isDestroyed = false;
};

}  // namespace battle
