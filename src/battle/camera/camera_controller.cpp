/*
 * Keeps the current rig and the scene's virtual cameras in per-class state, and sends switches
 * through WithCamera, which holds a step back until the gate is open and only then looks the
 * camera up. A switch sets the brain's default blend, activates one listed camera and deactivates
 * the others, and leaves the blending itself to the brain. Awake fills the state before it opens
 * the gate, and OnDestroy closes the gate only for the rig that is still the current one.
 */
#include "battle/camera/camera_controller.h"

#include <optional>
#include <utility>

#include "battle/shell_services.h"
#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace battle {
namespace {

struct State {
  Ref<CameraController> rig;
  std::vector<Ref<VirtualCamera>> virtualCameras;
};

constexpr CameraBlend kCut{.style = BlendStyle::Cut, .seconds = 0};

}  // namespace

Ref<CameraBrain> CameraController::MainCameraBrain() { return MainCamera()->Object().Get<CameraBrain>(); }

std::span<const Ref<VirtualCamera>> CameraController::VirtualCameras() { return ClassState<State>().virtualCameras; }

void CameraController::SetVirtualCameras(std::vector<Ref<VirtualCamera>> cameras) {
  ClassState<State>().virtualCameras = std::move(cameras);
}

Ref<VirtualCamera> CameraController::CurrentCamera() { return VirtualCamera::Foremost(); }

void CameraController::SetCurrentCamera(Ref<VirtualCamera> camera) {
  for (const Ref<VirtualCamera>& listed : VirtualCameras()) {
    // Entries that are empty by now are skipped. If the wanted camera is empty or not in the list,
    // all the listed ones still go inactive.
    if (listed) listed->Object().SetActive(listed == camera);
  }
}

Ref<VirtualCamera> CameraController::GetCamera(CameraType type) {
  // Unlike the switches, this answers at once and does not wait for the gate, so there may be no
  // rig yet.
  const Ref<CameraController> rig = ClassState<State>().rig;
  const Ref<VirtualCamera>* camera = rig ? rig->_fields.cameras.TryGetValue(type) : nullptr;
  return camera != nullptr ? *camera : nullptr;
}

void CameraController::ChangeCamera(CameraChoice camera, bool cut) {
  // Without a cut the blend stays empty, which ChangeCameraInternal turns into the rig's default.
  ChangeCameraInternal(camera, {.blend = cut ? std::optional(kCut) : std::nullopt});
}

void CameraController::ChangeCamera(CameraChoice camera, Action onBlendComplete) {
  ChangeCameraInternal(camera, {.onBlendComplete = std::move(onBlendComplete)});
}

void CameraController::ChangeCamera(CameraChoice camera, float duration, BlendStyle style) {
  ChangeCameraInternal(camera, {.blend = CameraBlend{.style = style, .seconds = duration}});
}

void CameraController::ChangeCamera(CameraChoice camera, float duration, Action onBlendComplete, BlendStyle style) {
  ChangeCameraInternal(camera, {.blend = CameraBlend{.style = style, .seconds = duration},
                                .onBlendComplete = std::move(onBlendComplete)});
}

void CameraController::ChangeCamera(CameraChoice camera, Ref<SceneObject> target, Action onBlendComplete) {
  ChangeCameraInternal(camera, {.onBlendComplete = std::move(onBlendComplete), .target = target});
}

void CameraController::ChangeCameraByFading(CameraChoice camera, Action onFadeOut, Action onFadeIn) {
  WithCamera(camera, [=](CameraController&, Ref<VirtualCamera> view) {
    const auto cutAndUncover = [=] {
      // An empty view skips the cut, but the callback and the uncovering must still take place, or
      // the screen would stay covered.
      if (view) ChangeCamera(view, true);
      onFadeOut();
      Shell().EndTransition(onFadeIn);
    };
    // Not the rig's: the screen must clear again even if the level goes meanwhile.
    Shell().BeginTransition({EngineLifetime(), cutAndUncover});
  });
}

void CameraController::SetTarget(Ref<SceneObject> followTarget, Ref<SceneObject> lookAtTarget) {
  // The current camera is looked up when the step runs, not when the call is made. After a wait it
  // is the one that is foremost by then.
  DoAfterInitialized({EngineLifetime(), [=] { SetTargetInternal(CurrentCamera(), followTarget, lookAtTarget); }});
}

void CameraController::SetTarget(CameraType type, Ref<SceneObject> followTarget, Ref<SceneObject> lookAtTarget) {
  WithCamera(type,
             [=](CameraController&, Ref<VirtualCamera> view) { SetTargetInternal(view, followTarget, lookAtTarget); });
}

void CameraController::WithCamera(CameraChoice choice, Step step) {
  const auto lookUp = [choice, step = std::move(step)] {
    CameraController& rig = *ClassState<State>().rig;
    const auto* type = std::get_if<CameraType>(&choice);
    // A camera that was passed directly goes on as it is, even if empty. A type that the rig lacks
    // ends in the next line without the step being taken.
    if (type == nullptr) return step(rig, std::get<Ref<VirtualCamera>>(choice));
    if (const Ref<VirtualCamera>* camera = rig._fields.cameras.TryGetValue(*type)) step(rig, *camera);
  };
  DoAfterInitialized({EngineLifetime(), lookUp});
}

void CameraController::ChangeCameraInternal(CameraChoice camera, Switch change) {
  WithCamera(camera, [change = std::move(change)](CameraController& rig, Ref<VirtualCamera> view) {
    // The blend is set before the cameras are toggled, since toggling them is what calls for it.
    // It is written at each switch, so that a cut asked for once does not stick to the next one.
    MainCameraBrain()->SetDefaultBlend(change.blend.value_or(rig._fields.defaultBlendDefinition));
    SetCurrentCamera(view);
    // A switch without a callback leaves the wait of an earlier one running.
    if (change.onBlendComplete) {
      rig._cameraBlendRoutine.Stop();
      rig._cameraBlendRoutine = rig.StartRoutine(DoAfterBlend(change.onBlendComplete));
    }
    // The optional tells "no target asked for" from an empty target, which is passed on to the
    // camera.
    if (change.target) SetTargetInternal(view, *change.target, *change.target);
  });
}

void CameraController::SetTargetInternal(Ref<VirtualCamera> camera, Ref<SceneObject> follow, Ref<SceneObject> lookAt) {
  if (!camera) return Log::Error("Camera not found : CameraController.SetTarget");
  camera->SetFollow(follow);
  camera->SetLookAt(lookAt);
}

Routine CameraController::DoAfterBlend(Action action) {
  // Gives the brain time to begin the blend. Asked right after the switch, IsBlending could still
  // be false, and the wait would end at once.
  co_await PhysicsStep();
  co_await Until([] { return !MainCameraBrain()->IsBlending(); });
  co_await PhysicsStep();
  co_await PhysicsStep();
  action();
}

void CameraController::Awake() {
  ClassState<State>().rig = this;
  // Inactive cameras must be found too, because SetCurrentCamera can activate only what is in this
  // list.
  SetVirtualCameras(Scene::FindAll<VirtualCamera>(Inactive::Include));
  // Comes last, as the steps that waited for the gate read both the rig and the list.
  OpenGate();
}

void CameraController::OnDestroy() {
  // The next level's rig may have woken in the frame in which this one goes.
  if (ClassState<State>().rig.Get() == this) CloseGate();
}

}  // namespace battle
