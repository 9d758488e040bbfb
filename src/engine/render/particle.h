#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/transform.h"

namespace engine {

/// One speck of a `ParticleEffect`: in world space, or in its emitter's if the effect is local.
struct Particle {
  /// Directions at most so far from an axis: the turn from forward to the axis, and the cosine of the widest angle.
  struct Cone {
    Quat aim;
    float narrowest = 1;
  };

  /// What all births of one effect share, worked out once for all of them.
  struct Births {
    explicit Births(const ParticleEffect& effect);

    Cone launch;
    /// All round the up axis.
    Cone anyAxis;
    ParticleEffect::Facing facing;
  };

  /// A newborn one of an emitter that stands at `emitter`. `births` is that of `effect`.
  static Particle Born(const ParticleEffect& effect, const Births& births, const Transform& emitter,
                       RandomStream& random);

  /// Ages and moves it: `Age`, then `Move`, which do not depend on each other.
  void Fly(const ParticleEffect& effect, float seconds) {
    Age(seconds);
    Move(effect, seconds);
  }
  void Age(float seconds) { age += seconds; }
  void Move(const ParticleEffect& effect, float seconds);

  /// From 0 at its birth to 1 at its death.
  float Life() const { return age / lifetime; }
  float Size(const ParticleEffect& effect) const;
  Color Tint(const ParticleEffect& effect) const;
  /// `camera` is the viewer's rotation in the particle's space.
  Quat Rotation(const ParticleEffect& effect, Quat camera) const;

  Vec3 position;
  Vec3 velocity;
  Quat startRotation;
  Vec3 spinAxis;
  /// In degrees, and degrees a second.
  float angle = 0;
  float spin = 0;
  Color startColor;
  float startSize = 1;
  float age = 0;
  float lifetime = 1;
  /// The first of the frames that all systems go through that it has not yet moved, or aged, by: the frames before
  /// its birth count as done.
  uint32_t stepsFlown = 0;
  uint32_t stepsAged = 0;
};

}  // namespace engine
