#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace engine {

/// What a `ParticleSystem` sends out, and how that moves and looks. Times are scaled seconds.
struct ParticleEffect {
  /// Each particle draws its own value: `{2, 5}`, or `{3}` for all alike.
  struct Range {
    float min = 0;
    float max = min;
  };

  struct Burst {
    /// Seconds into each round, up to the duration.
    float time = 0;
    int count = 0;
  };

  /// Where particles are born. `Disc` and `Ring` lie in the emitter's x-z plane.
  enum class Shape : uint8_t { Ball, Disc, Ring, Box };

  enum class Facing : uint8_t {
    /// Any way, spinning about any axis: debris, confetti.
    Tumbling,
    /// As the emitter stood at its birth, spinning about its up axis: footprints, coins, rings.
    Emitter,
    /// Forward along its flight: sparks.
    Flight,
    /// Forward away from the viewer, spinning in the picture's plane. A sprite always faces this way.
    Camera,
  };

  // Looks

  /// Build it once and share it: all particles of one mesh are one draw call.
  Asset<Mesh> mesh;
  /// In place of a mesh: a flat picture, 1 high.
  Asset<Sprite> sprite;
  Shading shading = Shading::Lit;
  Facing facing = Facing::Tumbling;
  /// Each particle takes one of them.
  std::vector<Color> colors{kWhite};
  Range size{1};
  /// Multipliers over a life that runs from 0 to 1. Shrinking away is cheaper to draw than fading.
  Curve<Color> colorOverLife;
  Curve<float> sizeOverLife;

  // Emission

  /// Of one round of emission. A pooled effect goes back after this long, so let it cover the lifetime too.
  float duration = 1;
  bool loops = false;
  bool playsOnEnable = true;
  /// Sorted by time.
  std::vector<Burst> bursts;
  float perSecond = 0;
  /// For each world unit that the emitter travels.
  float perUnit = 0;
  int maxParticles = 256;
  Shape shape = Shape::Ball;
  /// Half the shape's size along each of the emitter's axes.
  Vec3 extent;

  // Motion

  /// Whether particles move, turn and scale with the emitter. Otherwise only the shape does.
  bool isLocal = false;
  Range lifetime{1};
  /// In the emitter's axes. Particles leave at up to `spread` degrees from it; 180 is all round.
  Vec3 direction = kUp;
  float spread = 0;
  Range speed;
  /// Added away from the emitter's up axis.
  Range outwardSpeed;
  /// Degrees a second, either way round.
  Range spin;
  /// Downward acceleration; smoke has less than 0.
  float gravity = 0;
  /// The speed falls to about a third in 1 / `drag` seconds.
  float drag = 0;
  /// If set, particles land on the plane y = 0 and keep this share of their motion.
  std::optional<float> bounce;
};

}  // namespace engine
