#include "foundation/update/base_game_behaviour.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/platform.h"

namespace foundation {
namespace {

constexpr std::array kRelayed = {UpdateType::Update, UpdateType::FixedUpdate, UpdateType::LateUpdate};

size_t SlotOf(UpdateType type) { return static_cast<size_t>(type); }

}  // namespace

std::string BaseGameBehaviour::Guid() const {
  RandomStream random(RandomStream(CurrentPlatform().seed).Bits() ^ static_cast<uint64_t>(InstanceId()));
  const uint64_t high = random.Bits();
  const std::string digits = fmt::format("{:016x}{:016x}", high, random.Bits());
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                     digits.substr(16, 4), digits.substr(20));
}

void BaseGameBehaviour::OnEnable() {
  for (const UpdateType type : kRelayed) {
    if (!_declined[SlotOf(type)]) UpdateManager::Register(type, this, HookOf(type));
  }
}

void BaseGameBehaviour::OnDisable() {
  for (const UpdateType type : kRelayed) {
    if (!_declined[SlotOf(type)]) UpdateManager::UnRegister(type, this, HookOf(type));
  }
}

BaseGameBehaviour::Hook BaseGameBehaviour::HookOf(UpdateType type) {
  static constexpr std::array kHooks = {&BaseGameBehaviour::OnUpdate, &BaseGameBehaviour::OnFixedUpdate,
                                        &BaseGameBehaviour::OnLateUpdate};
  return kHooks[SlotOf(type)];
}

void BaseGameBehaviour::DeclineRelay(UpdateType type) {
  _declined.set(SlotOf(type));
  UpdateManager::UnRegister(type, this, HookOf(type));
}

}  // namespace foundation
