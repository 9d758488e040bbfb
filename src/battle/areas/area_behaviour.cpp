/*
 * Decides who holds a capture area by sampling points on its rim. Initialize lays out the points
 * and subscribes to the session; after that, CheckOwner assigns the points to the sides whose
 * walls contain them, hands the area to a side that holds them all, and refreshes the player's
 * bar. Changes of owner pass through the virtual OnCaptured and OnReleased, which also raise the
 * shared events. Dispose ends the subscriptions made by Initialize.
 */
#include "battle/areas/area_behaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/areas/progress_bar.h"
#include "battle/feedback/haptic_controller.h"
#include "battle/feedback/sign_behaviour.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/class_state.h"
#include "engine/core/number_text.h"
#include "engine/ui/text.h"
#include "game_data/facade/stat_helper.h"

namespace battle {
namespace {

// One pair of events serves all areas, so a listener tells them apart by the area passed along.
struct State {
  Event<AreaBehaviour&, int> captured;
  Event<AreaBehaviour&, int> released;
};

}  // namespace

Event<AreaBehaviour&, int>& AreaBehaviour::Captured() { return ClassState<State>().captured; }

Event<AreaBehaviour&, int>& AreaBehaviour::Released() { return ClassState<State>().released; }

void AreaBehaviour::Awake() {
  _areaText = Object().GetInChildren<Text>();
  _progress = Object().GetInChildren<ProgressBar>();
  // The sign is optional and tested before use; the bar is used untested, so it must exist.
  _sign = Object().GetInChildren<SignBehaviour>();
}

void AreaBehaviour::Initialize() {
  InitializeAreaPoints();
  Disable();
  _progress->ResetProgress();
  ToggleOffer(true);
  ToggleText(false);
  ActorController::Defeated().Add(this, &AreaBehaviour::OnActorDefeated);
  SessionController::SessionStarted().Add(this, &AreaBehaviour::OnSessionStarted);
}

void AreaBehaviour::InitializeAreaPoints() {
  constexpr float kWidestStep = 15;
  constexpr float kRadiansPerDegree = 0.017453292f;
  constexpr float kFullTurn = 6.2831855f;
  // A resolution of 0.5 gives steps of 7.5 degrees, or about 48 points. At 1 the step would be 0
  // and the loop below would not end.
  const float step = (1 - _fields.captureResolution) * kWidestStep * kRadiansPerDegree;
  const Vec3 center = Object().Position();
  float angle = 0;
  while (angle < kFullTurn) {
    _areaPoints.push_back({center + Vec3(std::cos(angle), 0, std::sin(angle)) * _fields.captureRadius});
    angle += step;
  }
}

void AreaBehaviour::Dispose() {
  ActorController::Defeated().RemoveAll(this);
  SessionController::SessionStarted().RemoveAll(this);
  _progress->Dispose();
}

void AreaBehaviour::CheckOwner() {
  bool hasChangedHands = false;
  for (AreaPoint& point : _areaPoints) hasChangedHands |= UpdateOwner(point);

  const int holder = _areaPoints.front().ownerId;
  // Points that are all free agree as well, but then none was taken in this pass, so
  // hasChangedHands keeps the area from going to kNoOwner. The call to front needs the points from
  // Initialize.
  const bool holdsAll = std::ranges::all_of(_areaPoints, [&](const AreaPoint& each) { return each.ownerId == holder; });
  if (hasChangedHands && holdsAll && holder != OwnerId()) HandTo(holder);
  UpdateProgress();
}

// Where rings overlap, the last side in Actors that contains the point ends up with it. A single
// point outside the owner's ring releases the whole area; that clears OwnerId, so further lost
// points do not release it again.
bool AreaBehaviour::UpdateOwner(AreaPoint& point) {
  bool isTaken = false;
  for (const Ref<ActorController>& actor : SessionController::Actors()) {
    if (actor->IsDefeated()) continue;
    const int id = actor->Id();
    if (actor->WallController()->Contains(point.point)) {
      isTaken |= point.ownerId != id;
      point.ownerId = id;
    } else {
      if (point.ownerId == id) point.ownerId = kNoOwner;
      // Whoever has the point by now: an earlier side may have taken it in this very pass.
      if (OwnerId() == id) OnReleased();
    }
  }
  return isTaken;
}

void AreaBehaviour::HandTo(int captorId) {
  // The release comes first because its handlers still need the old owner's id, whereas OnCaptured
  // reads the new one.
  if (OwnerId() != kNoOwner) OnReleased();
  SetOwnerId(captorId);
  OnCaptured();
}

void AreaBehaviour::OnCaptured() {
  ToggleOffer(false);
  Enable();
  _isCaptured = true;
  if (OwnerId() == kPlayerId) {
    HapticController::Instance()->StartHardHaptic();
    Audio::Play(_fields.capturedSound);
  } else {
    Audio::Play(_fields.opponentCapturedSound);
  }
  Captured().Invoke(*this, OwnerId());
  // The full bar lasts only if the player is the captor: UpdateProgress, at the end of the same
  // CheckOwner, resets it when an opponent holds all the points.
  _progress->FillProgress();
}

void AreaBehaviour::OnReleased() {
  ToggleOffer(true);
  Disable();
  _isCaptured = false;
  // The old owner is lost from here on, so an override that needs it must read it before calling
  // this method.
  SetOwnerId(kNoOwner);
  Released().Invoke(*this, kNoOwner);
}

void AreaBehaviour::OnActorDefeated(ActorController& actor) {
  // UpdateOwner skips defeated sides, so their points have to be freed here.
  for (AreaPoint& point : _areaPoints) {
    if (point.ownerId == actor.Id()) point.ownerId = kNoOwner;
  }
  if (OwnerId() == actor.Id()) OnReleased();
  UpdateProgress();
}

void AreaBehaviour::ToggleOffer(bool shown) {
  if (shown) {
    if (_sign) _sign->Enable();
    _progress->Enable();
  } else {
    if (_sign) _sign->Disable();
    _progress->Disable();
  }
}

void AreaBehaviour::UpdateProgress() {
  // Only the player's points count: 12 of 48 fill a quarter. Without any, the bar drops to empty
  // at once instead of gliding.
  const auto held = std::ranges::count(_areaPoints, kPlayerId, &AreaPoint::ownerId);
  if (held == 0) {
    _progress->ResetProgress();
  } else {
    _progress->SetValue(static_cast<float>(held) / static_cast<float>(_areaPoints.size()));
  }
}

void AreaBehaviour::ShowBonus(std::string_view statKey, int decimals) {
  const std::string bonus = FixedText(game_data::StatHelper::GetStat(kPlayerId, statKey)->Value(), decimals);
  std::string label;
  // With a value of 25 and no decimals, "+*" becomes "+25". The stars are overwritten, so a later
  // call finds nothing to replace.
  for (const char letter : _areaText->GetText()) label += letter == '*' ? bonus : std::string(1, letter);
  _areaText->SetText(label);
}

}  // namespace battle
