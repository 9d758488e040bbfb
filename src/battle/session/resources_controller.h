/*
 * Hands out, through its singleton, the templates for walls and their effects and the length of a
 * wall section, all fixed at construction.
 */
#pragma once

#include "battle/layer.h"
#include "engine/scene/template.h"
#include "foundation/core/singleton_behaviour.h"

namespace battle {

/// Holds the templates that walls take from the pool.
class ResourcesController final : public foundation::SingletonBehaviour<ResourcesController> {
 public:
  struct Fields {
    Ref<Template> wallSectionPrefab;
    Ref<Template> wallCornerPrefab;
    Ref<Template> wallHitParticlePrefab;
    Ref<Template> wallDestroyParticlePrefab;
    /// Along its wall.
    float wallSectionLength = 1;
  };

  explicit ResourcesController(Fields fields) : _fields(fields) {}

  Ref<Template> WallSectionPrefab() const { return _fields.wallSectionPrefab; }
  Ref<Template> WallCornerPrefab() const { return _fields.wallCornerPrefab; }
  Ref<Template> WallHitParticlePrefab() const { return _fields.wallHitParticlePrefab; }
  Ref<Template> WallDestroyParticlePrefab() const { return _fields.wallDestroyParticlePrefab; }
  // The session divides by this when it sizes the wall pool, so it must be above zero. A ring of
  // 400 with sections of 2 takes 200 of them.
  float WallSectionLength() const { return _fields.wallSectionLength; }

 private:
  Fields _fields;
};

}  // namespace battle
