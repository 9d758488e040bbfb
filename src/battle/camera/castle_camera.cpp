/*
 * Moves the castle view between the distance its camera starts with and a fixed furthest one.
 * UpdateZoom derives a value from the player's size, SetZoomOutValue clamps it and waits for the
 * gate, and SetZoom applies it at once. Awake stores the camera and its starting distance before
 * it opens the gate.
 */
#include "battle/camera/castle_camera.h"

#include <cmath>

#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/callback.h"
#include "engine/core/class_state.h"
#include "engine/scene/scene_object.h"

namespace battle {
namespace {

constexpr float kMaxZoom = 50;
/// The territory at which the view begins to draw back, and how much more takes it all the way.
constexpr float kSmallTerritory = 330;
constexpr float kTerritoryRange = 1000;

struct State {
  Ref<VirtualCamera> virtualCamera;
  float initialZoom = 0;
};

}  // namespace

void CastleCamera::UpdateZoom() {
  if (const Ref<PlayerController> player = SessionController::Player()) {
    // A size of 830 gives (830 - 330) / 1000 = 0.5, which is halfway out. Below 330 the value is
    // negative and gets clamped to 0.
    SetZoomOutValue((player->Size() - kSmallTerritory) / kTerritoryRange);
  }
}

void CastleCamera::SetZoomOutValue(float value) {
  DoAfterInitialized({EngineLifetime(), [value] { SetZoom(Clamp01(value)); }});
}

void CastleCamera::SetZoom(float value) {
  const State& state = ClassState<State>();
  if (state.virtualCamera) state.virtualCamera->SetCameraDistance(std::lerp(state.initialZoom, kMaxZoom, value));
}

void CastleCamera::Awake() {
  State& state = ClassState<State>();
  state.virtualCamera = Object().Get<VirtualCamera>();
  state.initialZoom = state.virtualCamera->CameraDistance();
  OpenGate();
}

}  // namespace battle
