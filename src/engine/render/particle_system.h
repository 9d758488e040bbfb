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
  bool IsPlaying() const { return State().isEmitting || !State().particles.empty(); }
  float Duration() const { return _effect.duration; }
  /// As they stand now.
  std::span<const Particle> Particles() const;

  /// Moves every playing system on by the frame: the engine calls it once a frame, after the late updates.
  static void EmitAll();

 private:
  /// The emission's fields, copied close to the state that every frame reads.
  struct Emission {
    float perSecond = 0;
    float perUnit = 0;
    float duration = 1;
    int maxParticles = 0;
    uint32_t burstCount = 0;
    bool loops = false;
  };

  /// What a frame reads and writes of one system. While the system plays it lies in the engine's dense array of
  /// them, which each frame walks in one pass; otherwise the component keeps it.
  struct Flow {
    // What an idle frame reads comes first.

    bool isEmitting = false;
    Emission emission;
    /// Seconds into the round.
    float time = 0;
    /// The fraction of a particle that the rates have built up.
    float owed = 0;
    uint32_t nextBurst = 0;
    /// The frames that the particles are still to go through, from the first that any of them has not flown, by
    /// their numbers among those that all systems share.
    uint32_t backlogStart = 0;
    uint32_t backlogEnd = 0;
    /// The parent of its object, which outlives the component, kept in step with every change of parent: a frame
    /// finds where the emitter stands without asking the object for it and the parent whether it lives.
    SceneObject* carrier = nullptr;
    /// Its object's own pose, which lives as long as the object.
    const Transform* local = nullptr;
    /// Where the emitter stood a frame ago, if it was emitting.
    std::optional<Vec3> lastPosition;
    /// The particles' clock as of the last frame that it went through, and the time by it when the next will die.
    double clock = 0;
    double nextDeath = 0;
    /// Moved by `CatchUp`, which changes nothing that could be seen. They lie in the order of their births.
    std::vector<Particle> particles;
    /// How many of the first particles have been hatched: only the newer ones are still to be.
    size_t hatched = 0;
    RandomStream random{0};
    ParticleSystem* system = nullptr;
  };
  struct Pass;

  void OnAttached() override;
  void OnParentChanged(Keep kept) override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;

  /// The flow as it stands, wherever it is kept.
  Flow& State() const;
  /// Puts the flow in the frame's pass, or takes it out.
  void JoinPass();
  void LeavePass();

  void BeginEmission();
  /// A frame of a playing system: `frame` and `clock` are those that all systems share as of this one.
  void Advance(Flow& flow, float seconds, uint32_t frame, double clock);
  void Emit(Flow& flow, float seconds);
  void EmitBursts(Flow& flow);
  void EmitAlongPath(Flow& flow, float seconds);
  void Spawn(Flow& flow, Vec3 worldPosition);
  /// Hatches the particles that have not yet been seen and flies them all through the steps that they have missed.
  void CatchUp() const;
  /// Removes the particles that have lived their lives and works out when the next will. The others move only when
  /// they are drawn.
  static void Bury(Flow& flow);
  /// Where the emitter stands, and how it is turned and scaled.
  static Vec3 EmitterPosition(const Flow& flow);
  static Quat EmitterRotation(const Flow& flow);
  static Vec3 EmitterScale(const Flow& flow);

  /// Where the flow lies in the pass, or -1 while it is kept here in `_idle`.
  int32_t _passIndex = -1;
  mutable Flow _idle;
  ParticleEffect _effect;
  Particle::Births _births;
};

}  // namespace engine
