/*
 * Shows one outfit of the king at a time and plays his gestures by setting hashed triggers on the
 * animator below him.
 */
#include "battle/sides/king_anim_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace battle {
namespace {

constexpr int kWin = Animator::Hash("Victory");
constexpr int kCharge = Animator::Hash("Charge");
constexpr int kIdle = Animator::Hash("Idle");

}  // namespace

void KingAnimBehaviour::SetClothing(game_data::KingsClothing clothing) {
  _clothing = clothing;
  ValidateClothing();
}

void KingAnimBehaviour::ValidateClothing() const {
  for (const Ref<SceneObject>& outfit : _fields.clothings) outfit->SetActive(false);
  // The enum's value is the index, and at() throws if the list has no outfit for it.
  _fields.clothings.at(static_cast<size_t>(_clothing))->SetActive(true);
}

void KingAnimBehaviour::Win() const { SwitchAnimationState(kWin); }

void KingAnimBehaviour::Charge() const { SwitchAnimationState(kCharge); }

void KingAnimBehaviour::Idle() const { SwitchAnimationState(kIdle); }

void KingAnimBehaviour::SwitchAnimationState(int trigger) const {
  // Looked up on each call, so no reference to an animator is held between gestures.
  Object().GetInChildren<Animator>()->SetTrigger(trigger);
}

}  // namespace battle
