#include "battle/camera/camera_controller.h"

#include <algorithm>

#include "battle/shell_services.h"
#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/core/ready_gate.h"

namespace battle {
namespace {

struct State {
  foundation::ReadyGate initialized;
  Ref<CameraController> rig;
  std::vector<Ref<VirtualCamera>> virtualCameras;
  Ref<VirtualCamera> currentCamera;
};

Ref<VirtualCamera> HighestPriority(std::span<const Ref<VirtualCamera>> cameras) {
  const auto highest = std::ranges::max_element(cameras, {}, &VirtualCamera::Priority);
  return highest != cameras.end() ? *highest : nullptr;
}

}  // namespace

Ref<CameraBrain> CameraController::MainCameraBrain() { return MainCamera()->Object().Get<CameraBrain>(); }

std::span<const Ref<VirtualCamera>> CameraController::VirtualCameras() { return ClassState<State>().virtualCameras; }

void CameraController::SetVirtualCameras(std::vector<Ref<VirtualCamera>> cameras) {
  ClassState<State>().virtualCameras = std::move(cameras);
}

Ref<VirtualCamera> CameraController::CurrentCamera() { return ClassState<State>().currentCamera; }

void CameraController::SetCurrentCamera(Ref<VirtualCamera> camera) { ClassState<State>().currentCamera = camera; }

Ref<VirtualCamera> CameraController::GetCamera(CameraType type) {
  const Ref<CameraController> rig = ClassState<State>().rig;
  const Ref<VirtualCamera>* camera = rig ? rig->_fields.cameras.TryGetValue(type) : nullptr;
  return camera != nullptr ? *camera : nullptr;
}

void CameraController::DoAfterInitialized(Action action) { ClassState<State>().initialized.Do(std::move(action)); }

void CameraController::ChangeCamera(CameraChoice camera, bool cut) {
  if (cut) return ChangeCamera(camera, 0, BlendStyle::Cut);
  ChangeCamera(camera, Action());
}

void CameraController::ChangeCamera(CameraChoice camera, Action onBlendComplete) {
  WithCamera(camera, [then = std::move(onBlendComplete)](CameraController& rig, Ref<VirtualCamera> view) {
    rig.ChangeCameraInternal(view, rig._fields.defaultBlendDefinition, then);
  });
}

void CameraController::ChangeCamera(CameraChoice camera, float duration, BlendStyle style) {
  ChangeCamera(camera, duration, {}, style);
}

void CameraController::ChangeCamera(CameraChoice camera, float duration, Action onBlendComplete, BlendStyle style) {
  const CameraBlend blend{.style = style, .seconds = duration};
  WithCamera(camera, [blend, then = std::move(onBlendComplete)](CameraController& rig, Ref<VirtualCamera> view) {
    rig.ChangeCameraInternal(view, blend, then);
  });
}

void CameraController::ChangeCamera(CameraChoice camera, Ref<SceneObject> target, Action onBlendComplete) {
  WithCamera(camera, [target, then = std::move(onBlendComplete)](CameraController&, Ref<VirtualCamera> view) {
    ChangeCamera(view, then);
    SetTargetInternal(view, target, target);
  });
}

void CameraController::ChangeCameraByFading(CameraChoice camera, Action onFadeOut, Action onFadeIn) {
  WithCamera(camera,
             [covered = std::move(onFadeOut), clear = std::move(onFadeIn)](CameraController&, Ref<VirtualCamera> view) {
               const auto cutAndUncover = [view, covered, clear] {
                 if (view) ChangeCamera(view, true);
                 covered();
                 Shell().EndTransition(clear);
               };
               // Not the rig's: the screen must clear again even if the level goes meanwhile.
               Shell().BeginTransition({EngineLifetime(), cutAndUncover});
             });
}

void CameraController::SetTarget(Ref<SceneObject> followTarget, Ref<SceneObject> lookAtTarget) {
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
    if (type == nullptr) return step(rig, std::get<Ref<VirtualCamera>>(choice));
    if (const Ref<VirtualCamera>* camera = rig._fields.cameras.TryGetValue(*type)) step(rig, *camera);
  };
  DoAfterInitialized({EngineLifetime(), lookUp});
}

void CameraController::SetTargetInternal(Ref<VirtualCamera> camera, Ref<SceneObject> follow, Ref<SceneObject> lookAt) {
  if (!camera) return Log::Error("Camera not found : CameraController.SetTarget");
  camera->SetFollow(follow);
  camera->SetLookAt(lookAt);
}

Routine CameraController::DoAfterBlend(Action action) {
  co_await PhysicsStep();
  co_await Until([] { return !MainCameraBrain()->IsBlending(); });
  co_await PhysicsStep();
  co_await PhysicsStep();
  action();
}

void CameraController::Awake() {
  State& state = ClassState<State>();
  state.rig = this;
  state.virtualCameras = Scene::FindAll<VirtualCamera>(Inactive::Include);
  state.currentCamera = HighestPriority(state.virtualCameras);
  state.initialized.Open();
}

void CameraController::OnDestroy() {
  State& state = ClassState<State>();
  // The next level's rig may have woken in the frame in which this one goes.
  if (state.rig.Get() == this) state.initialized.Close();
}

void CameraController::ChangeCameraInternal(Ref<VirtualCamera> camera, CameraBlend blend, Action onBlendComplete) {
  MainCameraBrain()->SetDefaultBlend(blend);
  for (const Ref<VirtualCamera>& listed : VirtualCameras()) {
    if (!listed) continue;
    listed->Object().SetActive(listed == camera);
    if (listed == camera) SetCurrentCamera(listed);
  }
  if (!onBlendComplete) return;
  _cameraBlendRoutine.Stop();
  _cameraBlendRoutine = StartRoutine(DoAfterBlend(std::move(onBlendComplete)));
}

}  // namespace battle
