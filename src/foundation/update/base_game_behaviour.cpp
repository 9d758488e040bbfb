/*
 * Registers the frame hooks with `UpdateManager` on enabling and takes them off on disabling. A
 * base hook that runs sets its bit in `_declined`, which outlasts disabling, so a later `OnEnable`
 * skips it.
 */
#include "foundation/update/base_game_behaviour.h"

#include <array>

#include "foundation/core/guid.h"

namespace foundation {
namespace {

constexpr std::array kRelayed = {UpdateType::Update, UpdateType::FixedUpdate, UpdateType::LateUpdate};

size_t SlotOf(UpdateType type) { return static_cast<size_t>(type); }

}  // namespace

std::string BaseGameBehaviour::Guid() const { return GuidOf(*this); }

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
  // The order must follow the values of `UpdateType`, 0 to 2. A call through these pointers is
  // virtual and reaches an override.
  static constexpr std::array kHooks = {&BaseGameBehaviour::OnUpdate, &BaseGameBehaviour::OnFixedUpdate,
                                        &BaseGameBehaviour::OnLateUpdate};
  return kHooks[SlotOf(type)];
}

void BaseGameBehaviour::DeclineRelay(UpdateType type) {
  _declined.set(SlotOf(type));
  UpdateManager::UnRegister(type, this, HookOf(type));
}

}  // namespace foundation
