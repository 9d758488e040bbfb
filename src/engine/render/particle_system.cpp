#include "engine/render/particle_system.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

template <class Function>
void ForEachSystem(const SceneObject& root, const Function& function) {
  for (const auto& component : root.Components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (system != nullptr && system->IsActiveAndEnabled()) function(*system);
  }
  for (const SceneObject* child : root.Children()) ForEachSystem(*child, function);
}

}  // namespace

ParticleSystem::ParticleSystem(Fields effect) : _effect(std::move(effect)) {
  if (_effect.duration <= 0 || _effect.colors.empty()) {
    throw std::logic_error("A particle effect needs a duration and a colour.");
  }
}

void ParticleSystem::Play() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.BeginEmission(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  _random = RandomStream(_random.Bits() + static_cast<uint64_t>(InstanceId()));
  if (_effect.playsOnEnable) BeginEmission();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _isEmitting = false;
  _particles.clear();
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  for (Particle& particle : _particles) particle.Fly(_effect, seconds);
  if (_isEmitting) Emit(seconds);
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(DrawList& list) {
  const std::optional<View>& view = list.CameraView();
  if (_particles.empty() || !view) return;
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
  _isEmitting = true;
  _time = 0;
  _nextBurst = 0;
  _owed = 0;
  _lastPosition.reset();
}

void ParticleSystem::Emit(float seconds) {
  EmitAlongPath(_effect.loops ? seconds : std::min(seconds, _effect.duration - _time));
  _time += seconds;
  EmitBursts();
  while (_effect.loops && _time >= _effect.duration) {
    _time -= _effect.duration;
    _nextBurst = 0;
    EmitBursts();
  }
  _isEmitting = _time < _effect.duration;
}

void ParticleSystem::EmitBursts() {
  for (; _nextBurst < _effect.bursts.size() && _effect.bursts[_nextBurst].time <= _time; ++_nextBurst) {
    for (int count = 0; count < _effect.bursts[_nextBurst].count; ++count) Spawn(Object().Position());
  }
}

// Spread over the frame's way, so that a fast emitter leaves an even trail.
void ParticleSystem::EmitAlongPath(float seconds) {
  const Vec3 to = Object().Position();
  const Vec3 from = std::exchange(_lastPosition, to).value_or(to);
  const float owedBefore = _owed;
  const float owedNow = _owed + _effect.perSecond * seconds + _effect.perUnit * glm::distance(from, to);
  const int count = std::min(SaturatingCast(owedNow), _effect.maxParticles);
  for (int born = 1; born <= count; ++born) {
    Spawn(Lerp(from, to, InverseLerp(owedBefore, owedNow, static_cast<float>(born))));
  }
  _owed = glm::fract(owedNow);
}

void ParticleSystem::Spawn(Vec3 worldPosition) {
  if (std::cmp_greater_equal(_particles.size(), _effect.maxParticles)) return;
  const Transform& world = Object().World();
  const Transform emitter = _effect.isLocal ? Transform() : Transform{worldPosition, world.rotation, world.scale};
  _particles.push_back(Particle::Born(_effect, emitter, _random));
}

}  // namespace engine
