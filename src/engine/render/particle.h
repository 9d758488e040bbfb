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

  /// A newborn one of an emitter that stands at `emitter`, of which only its birth and its lifetime are known: the
  /// rest is drawn from `seed` when it is first shown, by `Hatch`, so that one that dies unseen costs little. `born`
  /// is the time by `ParticleSystem`'s clock.
  static Particle Born(const ParticleEffect& effect, const Transform& emitter, uint64_t seed, double born);
  /// Draws all that `Born` left to chance. `births` is that of the effect.
  void Hatch(const ParticleEffect& effect, const Births& births);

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
  /// Seconds since its birth, as of the last frame that it was shown in.
  float age = 0;
  float lifetime = 1;
  /// When it was born, which tells its age in every frame.
  double born = 0;
  /// The first of the frames that all systems go through that it has not yet moved by: the frames before its birth
  /// count as done.
  uint32_t stepsFlown = 0;
  uint64_t seed = 0;
  /// Where its emitter stood when it was born.
  Transform emitter;
};

}  // namespace engine
