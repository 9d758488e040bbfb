#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// The most frames that particles go without moving: a system that nobody looks at catches up all the same, so that
/// the frames that it is still to go through stay among those that are kept.
constexpr uint32_t kLongestBacklog = 240;

/// The lengths of the latest frames, which every system reads rather than keep its own, and the seconds of all of
/// them, by which a particle's age is told.
class FrameLengths {
 public:
  /// Adds the frame's length, once however many systems ask. Returns how many frames there have been.
  uint32_t Note(int64_t frame, float seconds) {
    if (frame != _lastFrame) {
      _lastFrame = frame;
      _lengths[_count++ % kKept] = seconds;
      _clock += seconds;
    }
    return _count;
  }
  float operator[](uint32_t frame) const { return _lengths[frame % kKept]; }
  double Clock() const { return _clock; }

 private:
  /// More than a backlog can hold.
  static constexpr uint32_t kKept = 512;
  static_assert(kKept > kLongestBacklog + 1);

  std::array<float, kKept> _lengths{};
  int64_t _lastFrame = -1;
  uint32_t _count = 0;
  double _clock = 0;
};

/// Its age as of the clock's reading.
float AgeAt(const Particle& particle, double clock) { return static_cast<float>(clock - particle.born); }

/// The most particles that the effect can have alive at once, so that their room is made before it plays.
size_t MostAlive(const ParticleEffect& effect) {
  const double most = std::max(effect.maxParticles, 0);
  if (effect.perUnit > 0) return static_cast<size_t>(most);
  double perRound = 0;
  for (const ParticleEffect::Burst& burst : effect.bursts) perRound += std::max(burst.count, 0);
  const double longest = effect.lifetime.max;
  const double rounds = effect.loops ? std::ceil(longest / effect.duration) + 1 : 1;
  const double flowing = std::ceil(effect.perSecond * longest) + 1;
  return static_cast<size_t>(std::clamp(perRound * rounds + flowing, 0.0, most));
}

ParticleEffect CheckedEffect(ParticleEffect effect) {
  if (effect.duration <= 0 || effect.colors.empty()) {
    throw std::logic_error("A particle effect needs a duration and a colour.");
  }
  return effect;
}

template <class Function>
void ForEachSystem(const SceneObject& root, const Function& function) {
  for (const auto& component : root.Components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (system != nullptr && system->IsActiveAndEnabled()) function(*system);
  }
  for (const SceneObject* child : root.Children()) ForEachSystem(*child, function);
}

}  // namespace

ParticleSystem::ParticleSystem(Fields effect) : _effect(CheckedEffect(std::move(effect))), _births(_effect) {
  _emission = {
      .perSecond = _effect.perSecond,
      .perUnit = _effect.perUnit,
      .duration = _effect.duration,
      .maxParticles = _effect.maxParticles,
      .burstCount = static_cast<uint32_t>(_effect.bursts.size()),
      .loops = _effect.loops,
  };
  _particles.reserve(MostAlive(_effect));
}

void ParticleSystem::Play() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.BeginEmission(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(Object(), [](ParticleSystem& system) {
    system._particles.clear();
    system._hatched = 0;
    system._backlogStart = system._backlogEnd;
  });
}

std::span<const Particle> ParticleSystem::Particles() const {
  CatchUp();
  return _particles;
}

void ParticleSystem::OnAttached() { _carrier = Object().Parent().Get(); }

void ParticleSystem::OnParentChanged(Keep /*kept*/) { _carrier = Object().Parent().Get(); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  _random = RandomStream(_random.Bits() + static_cast<uint64_t>(InstanceId()));
  if (_effect.playsOnEnable) BeginEmission();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _isEmitting = false;
  _particles.clear();
  _hatched = 0;
  _backlogStart = _backlogEnd;
}

void ParticleSystem::LateUpdate() {
  // A crowd of spent effects waits in the pools: they are passed over until one plays again.
  if (!IsPlaying()) {
    PauseHook(FrameHook::LateUpdate);
    return;
  }
  const float seconds = Time::Delta();
  if (!_particles.empty() && _backlogEnd - _backlogStart >= kLongestBacklog) CatchUp();
  FrameLengths& frames = ClassState<FrameLengths>();
  _backlogEnd = frames.Note(Time::FrameCount(), seconds);
  _clock = frames.Clock();
  // Without particles, no frame waits to be flown.
  if (_particles.empty()) _backlogStart = _backlogEnd;
  if (_isEmitting) Emit(seconds);
  if (_clock >= _nextDeath) Bury();
}

void ParticleSystem::Bury() {
  _nextDeath = std::numeric_limits<double>::infinity();
  // Frame numbers are compared by how far they lie behind the last, which holds when the count wraps.
  uint32_t mostUnflown = 0;
  size_t kept = 0;
  size_t hatched = 0;
  for (size_t index = 0; index < _particles.size(); ++index) {
    const Particle& particle = _particles[index];
    if (AgeAt(particle, _clock) >= particle.lifetime) continue;
    _nextDeath = std::min(_nextDeath, particle.born + particle.lifetime);
    mostUnflown = std::max(mostUnflown, _backlogEnd - particle.stepsFlown);
    if (index < _hatched) ++hatched;
    if (kept != index) _particles[kept] = particle;
    ++kept;
  }
  _particles.erase(_particles.begin() + static_cast<ptrdiff_t>(kept), _particles.end());
  _hatched = hatched;
  _backlogStart = _backlogEnd - mostUnflown;
}

void ParticleSystem::Draw(DrawList& list) {
  const std::optional<View>& view = list.CameraView();
  if (_particles.empty() || !view) return;
  CatchUp();
  const Transform space = _effect.isLocal ? Object().World() : Transform();
  const Quat camera = glm::conjugate(space.rotation) * view->rotation;
  for (const Particle& particle : _particles) {
    const Transform world =
        space * Transform{particle.position, particle.Rotation(_effect, camera), Vec3(particle.Size(_effect))};
    if (_effect.sprite) {
      const Rect rect = Rect::Around({}, _effect.sprite->Size() / _effect.sprite->Size().y);
      list.WorldQuads().AddRect({world.Matrix()}, rect, particle.Tint(_effect), _effect.sprite.get());
    } else if (_effect.mesh) {
      list.Add(_effect.mesh, MeshInstance::At(world, particle.Tint(_effect), _effect.shading));
    }
  }
}

void ParticleSystem::BeginEmission() {
  ResumeHook(FrameHook::LateUpdate);
  _isEmitting = true;
  _time = 0;
  _nextBurst = 0;
  _owed = 0;
  _lastPosition.reset();
}

void ParticleSystem::Emit(float seconds) {
  EmitAlongPath(_emission.loops ? seconds : std::min(seconds, _emission.duration - _time));
  _time += seconds;
  EmitBursts();
  while (_emission.loops && _time >= _emission.duration) {
    _time -= _emission.duration;
    _nextBurst = 0;
    EmitBursts();
  }
  _isEmitting = _time < _emission.duration;
}

void ParticleSystem::EmitBursts() {
  for (; _nextBurst < _emission.burstCount && _effect.bursts[_nextBurst].time <= _time; ++_nextBurst) {
    for (int count = 0; count < _effect.bursts[_nextBurst].count; ++count) Spawn(EmitterPosition());
  }
}

// Births by distance are spread over the frame's way, so that a fast emitter leaves an even trail. Those by time
// alone come where the emitter stands, which is then read only for them.
void ParticleSystem::EmitAlongPath(float seconds) {
  const float owedBefore = _owed;
  if (_emission.perUnit == 0) {
    const float owedNow = _owed + _emission.perSecond * seconds;
    const int count = std::min(SaturatingCast(owedNow), _emission.maxParticles);
    if (count > 0) {
      const Vec3 at = EmitterPosition();
      for (int born = 0; born < count; ++born) Spawn(at);
    }
    _owed = glm::fract(owedNow);
    return;
  }
  const Vec3 to = EmitterPosition();
  const Vec3 from = std::exchange(_lastPosition, to).value_or(to);
  const float owedNow = _owed + _emission.perSecond * seconds + _emission.perUnit * glm::distance(from, to);
  const int count = std::min(SaturatingCast(owedNow), _emission.maxParticles);
  for (int born = 1; born <= count; ++born) {
    Spawn(Lerp(from, to, InverseLerp(owedBefore, owedNow, static_cast<float>(born))));
  }
  _owed = glm::fract(owedNow);
}

void ParticleSystem::Spawn(Vec3 worldPosition) {
  if (std::cmp_greater_equal(_particles.size(), _emission.maxParticles)) return;
  Transform emitter;
  if (!_effect.isLocal) {
    const Transform world = EmitterWorld();
    emitter = {worldPosition, world.rotation, world.scale};
  }
  Particle& born = _particles.emplace_back(Particle::Born(_effect, emitter, _random.Bits(), _clock));
  born.stepsFlown = _backlogEnd;
  _nextDeath = std::min(_nextDeath, born.born + born.lifetime);
}

void ParticleSystem::CatchUp() const {
  if (_backlogStart == _backlogEnd && _hatched == _particles.size()) return;
  const FrameLengths& frames = ClassState<FrameLengths>();
  for (; _hatched < _particles.size(); ++_hatched) _particles[_hatched].Hatch(_effect, _births);
  for (Particle& particle : _particles) {
    for (uint32_t step = particle.stepsFlown; step != _backlogEnd; ++step) particle.Move(_effect, frames[step]);
    particle.stepsFlown = _backlogEnd;
    particle.age = AgeAt(particle, _clock);
  }
  _backlogStart = _backlogEnd;
}

// Worked out as the scene would, but not kept: an emitter that nothing else reads stays stale, and so the moves of
// what carries it stop above it. A crowd's footprints then cost little to carry about.
Transform ParticleSystem::EmitterWorld() const {
  return _carrier != nullptr ? _carrier->World() * Object().Local() : Object().Local();
}

Vec3 ParticleSystem::EmitterPosition() const {
  const Vec3 local = Object().Local().position;
  return _carrier != nullptr ? _carrier->World().TransformPoint(local) : local;
}

}  // namespace engine
