#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/particle.h"
#include "engine/render/particle_effect.h"

namespace engine {

/// Plays a `ParticleEffect` where its object stands. A richer effect is several systems:
/// `Play`, `Stop` and `Clear` reach every enabled system at or below this one's object. Disabling stops and clears.
///
/// Particles are born and die on time, frame by frame, but take shape and move only when they are drawn or looked at:
/// then they go through the frames that they missed, step by step, and stand exactly where they would have stood.
/// One that dies unseen is never more than its birth and its lifetime.
class ParticleSystem final : public Drawable {
 public:
  using Fields = ParticleEffect;

  /// Throws for an effect without a duration or a colour.
  explicit ParticleSystem(Fields effect);

  /// Starts the emission from its beginning. Nothing is born before the frame's late update, so the object may
  /// still be put in place.
  void Play();
  /// Ends the emission; the particles live out their lives.
  void Stop();
  /// Removes the particles.
  void Clear();

  /// Whether it emits or still has particles.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  float Duration() const { return _effect.duration; }
  /// As they stand now.
  std::span<const Particle> Particles() const;

 private:
  void OnAttached() override;
  void OnParentChanged(Keep kept) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawList& list) override;

  void BeginEmission();
  void Emit(float seconds);
  void EmitBursts();
  void EmitAlongPath(float seconds);
  void Spawn(Vec3 worldPosition);
  /// Hatches the particles that have not yet been seen and flies them all through the steps that they have missed.
  void CatchUp() const;
  /// Removes the particles that have lived their lives and works out when the next will. The others move only when
  /// they are drawn.
  void Bury();
  Transform EmitterWorld() const;
  Vec3 EmitterPosition() const;

  /// The emission's fields, copied close to the state that every frame reads.
  struct Emission {
    float perSecond = 0;
    float perUnit = 0;
    float duration = 1;
    int maxParticles = 0;
    uint32_t burstCount = 0;
    bool loops = false;
  };

  // What every frame reads comes first, to keep a crowd of systems in few cache lines.

  /// The parent of its object, which outlives the component, kept in step with every change of parent: a frame
  /// finds where the emitter stands without asking the object for it and the parent whether it lives.
  SceneObject* _carrier = nullptr;
  /// Moved by `CatchUp`, which changes nothing that could be seen. They lie in the order of their births.
  mutable std::vector<Particle> _particles;
  /// How many of the first particles have been hatched: only the newer ones are still to be.
  mutable size_t _hatched = 0;
  /// The frames that the particles are still to go through, from the first that any of them has not flown, by their
  /// numbers among those that all systems share.
  mutable uint32_t _backlogStart = 0;
  uint32_t _backlogEnd = 0;
  /// The particles' clock as of the last frame that it went through, and the time by it when the next will die.
  double _clock = 0;
  double _nextDeath = 0;
  /// Where the emitter stood a frame ago, if it was emitting.
  std::optional<Vec3> _lastPosition;
  /// The fraction of a particle that the rates have built up.
  float _owed = 0;
  /// Seconds into the round.
  float _time = 0;
  Emission _emission;
  uint32_t _nextBurst = 0;
  bool _isEmitting = false;

  RandomStream _random{0};
  ParticleEffect _effect;
  Particle::Births _births;
};

}  // namespace engine
