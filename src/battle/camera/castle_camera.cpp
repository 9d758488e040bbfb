#include "battle/camera/castle_camera.h"

#include <cmath>
#include <utility>

#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/class_state.h"
#include "engine/scene/scene_object.h"
#include "foundation/core/ready_gate.h"

namespace battle {
namespace {

constexpr float kMaxZoom = 50;
/// The territory at which the view begins to draw back, and how much more takes it all the way.
constexpr float kSmallTerritory = 330;
constexpr float kTerritoryRange = 1000;

struct State {
  foundation::ReadyGate initialized;
  Ref<VirtualCamera> virtualCamera;
  float initialZoom = 0;
};

}  // namespace

void CastleCamera::UpdateZoom() {
  if (const Ref<PlayerController> player = SessionController::Player()) {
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

void CastleCamera::DoAfterInitialized(Action action) { ClassState<State>().initialized.Do(std::move(action)); }

void CastleCamera::Awake() {
  State& state = ClassState<State>();
  state.virtualCamera = Object().Get<VirtualCamera>();
  state.initialZoom = state.virtualCamera->CameraDistance();
  state.initialized.Open();
}

}  // namespace battle
