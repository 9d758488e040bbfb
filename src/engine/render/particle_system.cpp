#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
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

/// The flows of all playing systems, walked once a frame. A system that stops playing leaves, and the last takes its
/// place: the systems do not depend on one another, so their order does not matter.
struct ParticleSystem::Pass {
  std::vector<Flow> flows;
};

ParticleSystem::ParticleSystem(Fields effect) : _effect(CheckedEffect(std::move(effect))), _births(_effect) {
  _idle.system = this;
  _idle.emission = {
      .perSecond = _effect.perSecond,
      .perUnit = _effect.perUnit,
      .duration = _effect.duration,
      .maxParticles = _effect.maxParticles,
      .burstCount = static_cast<uint32_t>(_effect.bursts.size()),
      .loops = _effect.loops,
  };
  _idle.particles.reserve(MostAlive(_effect));
}

void ParticleSystem::Play() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.BeginEmission(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.State().isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(Object(), [](ParticleSystem& system) {
    Flow& flow = system.State();
    flow.particles.clear();
    flow.hatched = 0;
    flow.backlogStart = flow.backlogEnd;
  });
}

std::span<const Particle> ParticleSystem::Particles() const {
  CatchUp();
  return State().particles;
}

void ParticleSystem::EmitAll() {
  std::vector<Flow>& flows = ClassState<Pass>().flows;
  const float seconds = Time::Delta();
  // A frame counts among the systems' own only if one of them plays in it.
  std::optional<uint32_t> frame;
  double clock = 0;
  for (size_t index = 0; index < flows.size();) {
    Flow& flow = flows[index];
    if (!flow.isEmitting && flow.particles.empty()) {
      // The last flow moves here and is walked next.
      flow.system->LeavePass();
      continue;
    }
    if (!frame) {
      FrameLengths& frames = ClassState<FrameLengths>();
      frame = frames.Note(Time::FrameCount(), seconds);
      clock = frames.Clock();
    }
    Guarded("LateUpdate", [&] { flow.system->Advance(flow, seconds, *frame, clock); });
    ++index;
  }
}

ParticleSystem::Flow& ParticleSystem::State() const {
  return _passIndex < 0 ? _idle : ClassState<Pass>().flows[static_cast<size_t>(_passIndex)];
}

void ParticleSystem::JoinPass() {
  if (_passIndex >= 0) return;
  std::vector<Flow>& flows = ClassState<Pass>().flows;
  _passIndex = static_cast<int32_t>(flows.size());
  flows.push_back(std::move(_idle));
}

void ParticleSystem::LeavePass() {
  if (_passIndex < 0) return;
  std::vector<Flow>& flows = ClassState<Pass>().flows;
  const auto index = static_cast<size_t>(std::exchange(_passIndex, -1));
  _idle = std::move(flows[index]);
  if (index + 1 != flows.size()) {
    flows[index] = std::move(flows.back());
    flows[index].system->_passIndex = static_cast<int32_t>(index);
  }
  flows.pop_back();
}

void ParticleSystem::OnAttached() {
  Flow& flow = State();
  flow.carrier = Object().Parent().Get();
  flow.local = &Object().Local();
}

void ParticleSystem::OnParentChanged(Keep /*kept*/) { State().carrier = Object().Parent().Get(); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  Flow& flow = State();
  flow.random = RandomStream(flow.random.Bits() + static_cast<uint64_t>(InstanceId()));
  if (_effect.playsOnEnable) BeginEmission();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  LeavePass();
  _idle.isEmitting = false;
  _idle.particles.clear();
  _idle.hatched = 0;
  _idle.backlogStart = _idle.backlogEnd;
}

void ParticleSystem::Advance(Flow& flow, float seconds, uint32_t frame, double clock) {
  if (!flow.particles.empty() && flow.backlogEnd - flow.backlogStart >= kLongestBacklog) CatchUp();
  flow.backlogEnd = frame;
  flow.clock = clock;
  // Without particles, no frame waits to be flown.
  if (flow.particles.empty()) flow.backlogStart = flow.backlogEnd;
  if (flow.isEmitting) Emit(flow, seconds);
  if (flow.clock >= flow.nextDeath) Bury(flow);
}

void ParticleSystem::Bury(Flow& flow) {
  flow.nextDeath = std::numeric_limits<double>::infinity();
  // Frame numbers are compared by how far they lie behind the last, which holds when the count wraps.
  uint32_t mostUnflown = 0;
  size_t kept = 0;
  size_t hatched = 0;
  std::vector<Particle>& particles = flow.particles;
  for (size_t index = 0; index < particles.size(); ++index) {
    const Particle& particle = particles[index];
    if (AgeAt(particle, flow.clock) >= particle.lifetime) continue;
    flow.nextDeath = std::min(flow.nextDeath, particle.born + particle.lifetime);
    mostUnflown = std::max(mostUnflown, flow.backlogEnd - particle.stepsFlown);
    if (index < flow.hatched) ++hatched;
    if (kept != index) particles[kept] = particle;
    ++kept;
  }
  particles.erase(particles.begin() + static_cast<ptrdiff_t>(kept), particles.end());
  flow.hatched = hatched;
  flow.backlogStart = flow.backlogEnd - mostUnflown;
}

void ParticleSystem::Draw(DrawList& list) {
  const std::optional<View>& view = list.CameraView();
  if (State().particles.empty() || !view) return;
  CatchUp();
  const Transform space = _effect.isLocal ? Object().World() : Transform();
  const Quat camera = glm::conjugate(space.rotation) * view->rotation;
  for (const Particle& particle : State().particles) {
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
  JoinPass();
  Flow& flow = State();
  flow.isEmitting = true;
  flow.time = 0;
  flow.nextBurst = 0;
  flow.owed = 0;
  flow.lastPosition.reset();
}

void ParticleSystem::Emit(Flow& flow, float seconds) {
  const Emission& emission = flow.emission;
  EmitAlongPath(flow, emission.loops ? seconds : std::min(seconds, emission.duration - flow.time));
  flow.time += seconds;
  EmitBursts(flow);
  while (emission.loops && flow.time >= emission.duration) {
    flow.time -= emission.duration;
    flow.nextBurst = 0;
    EmitBursts(flow);
  }
  flow.isEmitting = flow.time < emission.duration;
}

void ParticleSystem::EmitBursts(Flow& flow) {
  for (; flow.nextBurst < flow.emission.burstCount && _effect.bursts[flow.nextBurst].time <= flow.time;
       ++flow.nextBurst) {
    for (int count = 0; count < _effect.bursts[flow.nextBurst].count; ++count) Spawn(flow, EmitterPosition(flow));
  }
}

// Births by distance are spread over the frame's way, so that a fast emitter leaves an even trail. Those by time
// alone come where the emitter stands, which is then read only for them.
void ParticleSystem::EmitAlongPath(Flow& flow, float seconds) {
  const Emission& emission = flow.emission;
  const float owedBefore = flow.owed;
  if (emission.perUnit == 0) {
    const float owedNow = flow.owed + emission.perSecond * seconds;
    const int count = std::min(SaturatingCast(owedNow), emission.maxParticles);
    if (count > 0) {
      const Vec3 at = EmitterPosition(flow);
      for (int born = 0; born < count; ++born) Spawn(flow, at);
    }
    flow.owed = glm::fract(owedNow);
    return;
  }
  const Vec3 to = EmitterPosition(flow);
  const Vec3 from = std::exchange(flow.lastPosition, to).value_or(to);
  const float owedNow = flow.owed + emission.perSecond * seconds + emission.perUnit * glm::distance(from, to);
  const int count = std::min(SaturatingCast(owedNow), emission.maxParticles);
  for (int born = 1; born <= count; ++born) {
    Spawn(flow, Lerp(from, to, InverseLerp(owedBefore, owedNow, static_cast<float>(born))));
  }
  flow.owed = glm::fract(owedNow);
}

void ParticleSystem::Spawn(Flow& flow, Vec3 worldPosition) {
  if (std::cmp_greater_equal(flow.particles.size(), flow.emission.maxParticles)) return;
  Transform emitter;
  if (!_effect.isLocal) emitter = {worldPosition, EmitterRotation(flow), EmitterScale(flow)};
  Particle& born = flow.particles.emplace_back(Particle::Born(_effect, emitter, flow.random.Bits(), flow.clock));
  born.stepsFlown = flow.backlogEnd;
  flow.nextDeath = std::min(flow.nextDeath, born.born + born.lifetime);
}

void ParticleSystem::CatchUp() const {
  Flow& flow = State();
  std::vector<Particle>& particles = flow.particles;
  if (flow.backlogStart == flow.backlogEnd && flow.hatched == particles.size()) return;
  const FrameLengths& frames = ClassState<FrameLengths>();
  for (; flow.hatched < particles.size(); ++flow.hatched) particles[flow.hatched].Hatch(_effect, _births);
  for (Particle& particle : particles) {
    for (uint32_t step = particle.stepsFlown; step != flow.backlogEnd; ++step) particle.Move(_effect, frames[step]);
    particle.stepsFlown = flow.backlogEnd;
    particle.age = AgeAt(particle, flow.clock);
  }
  flow.backlogStart = flow.backlogEnd;
}

// Worked out as the scene would, but not kept: an emitter that nothing else reads stays stale, and so the moves of
// what carries it stop above it. A crowd's footprints then cost little to carry about.
Quat ParticleSystem::EmitterRotation(const Flow& flow) {
  return flow.carrier != nullptr ? flow.carrier->World().rotation * flow.local->rotation : flow.local->rotation;
}

Vec3 ParticleSystem::EmitterScale(const Flow& flow) {
  return flow.carrier != nullptr ? flow.carrier->World().scale * flow.local->scale : flow.local->scale;
}

Vec3 ParticleSystem::EmitterPosition(const Flow& flow) {
  const Vec3 local = flow.local->position;
  return flow.carrier != nullptr ? flow.carrier->World().TransformPoint(local) : local;
}

}  // namespace engine
