/*
 * Runs a yard that shows its trainer and power-up effect while it is enabled, and shakes the
 * puppet at each "hitPuppet" event of the trainer's animation. Capture and release move the
 * owner's count of Train areas in StatHelper up and down by one, so the two must stay paired. The
 * animation subscription lasts from Enable to Disable, and Dispose drops it as well.
 */
#include "battle/areas/train_area_behaviour.h"

#include "battle/units/animation_event_handler.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/material_helper.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {

using game_data::AreaType;
using game_data::StatHelper;

void TrainAreaBehaviour::Initialize() {
  constexpr Color kMagenta{1, 0, 1};
  AreaBehaviour::Initialize();
  foundation::ChangeColor(*_yard.trainerRenderer, kMagenta);
  // The rest pose that ShakePuppet returns to, so it must be read before the first tween turns the
  // puppet.
  _puppetInitialRotation = _yard.puppet->LocalRotation();
}

void TrainAreaBehaviour::Dispose() {
  _yard.animationEventHandler->AnimationEventReceived().RemoveAll(this);
  AreaBehaviour::Dispose();
  tween::Kill(_yard.puppet);
}

void TrainAreaBehaviour::OnSessionStarted() { ShowBonus(game_data::UpgradeKeys::kTrainArea, 0); }

void TrainAreaBehaviour::OnCaptured() {
  AreaBehaviour::OnCaptured();
  StatHelper::AddArea(OwnerId(), AreaType::Train, 1);
}

void TrainAreaBehaviour::OnReleased() {
  // The reverse order of OnCaptured: the count is taken back from OwnerId() before the base class
  // handles the release.
  StatHelper::AddArea(OwnerId(), AreaType::Train, -1);
  AreaBehaviour::OnReleased();
}

void TrainAreaBehaviour::Enable() {
  AreaBehaviour::Enable();
  _yard.animationEventHandler->AnimationEventReceived().Add(this, &TrainAreaBehaviour::OnAnimationEventReceived);
  _yard.captureParticle->Play();
  ToggleTraining(true);
}

void TrainAreaBehaviour::Disable() {
  AreaBehaviour::Disable();
  _yard.animationEventHandler->AnimationEventReceived().RemoveAll(this);
  ToggleTraining(false);
}

void TrainAreaBehaviour::ToggleTraining(bool on) {
  _yard.trainer->SetActive(on);
  _yard.powerUpParticle->Object().SetActive(on);
}

void TrainAreaBehaviour::OnAnimationEventReceived(const std::string& name) {
  if (name == "hitPuppet") ShakePuppet();
}

void TrainAreaBehaviour::ShakePuppet() {
  constexpr float kSettleSeconds = 0.1f;
  constexpr float kSwingSeconds = 0.6f;
  static constexpr Vec3 kKnock{-15, 0, 0};
  // A hit may land while the last swing still runs. Killing that one and easing back to the rest
  // pose first keeps the punches from adding up to a lasting tilt.
  tween::Kill(_yard.puppet);
  tween::LocalRotate(this, _yard.puppet, _puppetInitialRotation, kSettleSeconds).OnComplete([this] {
    tween::PunchRotation(this, _yard.puppet, kKnock, kSwingSeconds);
  });
}

}  // namespace battle
