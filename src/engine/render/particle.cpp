/*
 * Gives particles their random start, moves them, and works out the size, tint and rotation to
 * show. `Born` sets only what is needed to know when a particle dies, and `Hatch` must fill in the
 * rest from the same seed before it is moved or shown. The draws follow a fixed order, so a seed
 * leads to the same particle whenever it hatches.
 */
#include "engine/render/particle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Facing = ParticleEffect::Facing;
using Shape = ParticleEffect::Shape;

constexpr float kFullTurn = 360;

float Pick(ParticleEffect::Range range, RandomStream& random) { return random.Range(range.min, range.max); }

/// As `AngleAxis`, about an axis that is already of length 1.
Quat TurnAbout(float degrees, Vec3 unitAxis) { return glm::angleAxis(glm::radians(degrees), unitAxis); }

Vec3 AnyHeading(RandomStream& random) { return TurnAbout(random.Range(0.0f, kFullTurn), kUp) * kForward; }

Particle::Cone ConeAbout(Vec3 axis, float degrees) { return {LookRotation(axis), std::cos(glm::radians(degrees))}; }

/// Evenly over all directions in the cone.
Vec3 InCone(const Particle::Cone& cone, RandomStream& random) {
  // Equal steps of the cosine cover equal areas of the sphere, whereas equal steps of the angle
  // would crowd the axis. A half angle of 180 degrees gives a lower bound of -1, and so all
  // directions.
  const float tilt = glm::degrees(std::acos(std::clamp(random.Range(cone.narrowest, 1.0f), -1.0f, 1.0f)));
  const Quat roll = TurnAbout(random.Range(0.0f, kFullTurn), kForward);
  return cone.aim * roll * TurnAbout(tilt, kRight) * kForward;
}

/// In the shape of extent 1.
Vec3 InShape(Shape shape, RandomStream& random) {
  if (shape == Shape::Ball) return random.InsideUnitSphere();
  if (shape == Shape::Box) return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  const Vec3 rim = AnyHeading(random);
  // The root spreads points evenly over the disc: a quarter of them fall within half the radius,
  // which holds a quarter of the area.
  return shape == Shape::Ring ? rim : rim * std::sqrt(random.Value());
}

Facing FacingOf(const ParticleEffect& effect) { return effect.sprite ? Facing::Camera : effect.facing; }

}  // namespace

Particle::Births::Births(const ParticleEffect& effect)
    : launch(ConeAbout(effect.direction, effect.spread)),
      anyAxis(ConeAbout(kUp, kFullTurn / 2)),
      facing(FacingOf(effect)) {}

Particle Particle::Born(const ParticleEffect& effect, const Transform& emitter, uint64_t seed, double born) {
  RandomStream random(seed);
  return {.lifetime = Pick(effect.lifetime, random), .born = born, .seed = seed, .emitter = emitter};
}

void Particle::Hatch(const ParticleEffect& effect, const Births& births) {
  RandomStream random(seed);
  Pick(effect.lifetime, random);  // As `Born` drew it.
  const Vec3 spot = InShape(effect.shape, random);
  Vec3 launch = InCone(births.launch, random);
  launch *= Pick(effect.speed, random);
  launch += Normalized(Vec3(spot.x, 0, spot.z)) * Pick(effect.outwardSpeed, random);
  const float hand = random.Range(0, 2) == 0 ? 1.0f : -1.0f;

  position = emitter.TransformPoint(spot * effect.extent);
  velocity = emitter.rotation * launch;
  startRotation = emitter.rotation;
  spinAxis = births.facing == Facing::Emitter ? kUp : kForward;
  spin = hand * Pick(effect.spin, random);
  startColor = effect.colors[random.Range(0, static_cast<int>(effect.colors.size()))];
  startSize = Pick(effect.size, random);
  // These draws come last, so they leave the values of the other facings untouched.
  if (births.facing == Facing::Tumbling) {
    startRotation = LookRotation(random.InsideUnitSphere());
    spinAxis = InCone(births.anyAxis, random);
  }
}

void Particle::Move(const ParticleEffect& effect, float seconds) {
  angle += spin * seconds;
  velocity.y -= effect.gravity * seconds;
  // Dividing keeps a long step from turning the motion round: a drag of 2 over one second leaves a
  // third of the speed.
  velocity /= 1 + effect.drag * seconds;
  position += velocity * seconds;
  // Only a particle at or below the ground that is not rising bounces, so one already on its way
  // up is not turned back down.
  if (!effect.bounce || position.y > 0 || velocity.y > 0) return;
  position.y = 0;
  // With a bounce of 0.5, a velocity of (2, -4, 0) becomes (1, 2, 0).
  velocity *= Vec3(1, -1, 1) * *effect.bounce;
  spin *= *effect.bounce;
}

float Particle::Size(const ParticleEffect& effect) const {
  // A curve may dip below 0, which would turn the particle inside out.
  return effect.sizeOverLife.IsEmpty() ? startSize : startSize * std::max(0.0f, effect.sizeOverLife(Life()));
}

Color Particle::Tint(const ParticleEffect& effect) const {
  return effect.colorOverLife.IsEmpty() ? startColor : startColor * effect.colorOverLife(Life());
}

Quat Particle::Rotation(const ParticleEffect& effect, Quat camera) const {
  const Quat spun = AngleAxis(angle, spinAxis);
  // The spin applies first, about the particle's own axis, and the facing then turns the result.
  // Asking `FacingOf` lets a sprite face the camera whatever the effect's `facing` says.
  if (FacingOf(effect) == Facing::Camera) return camera * spun;
  return (effect.facing == Facing::Flight ? LookRotation(velocity) : startRotation) * spun;
}

}  // namespace engine
