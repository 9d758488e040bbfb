#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "battle/camera/camera_type.h"
#include "battle/layer.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/callback.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "foundation/core/class_ready_gate.h"
#include "foundation/core/serializable_dictionary.h"

namespace battle {

/// Any virtual camera of the scene, or a named view. Asking for a name that the rig does not have does nothing.
using CameraChoice = std::variant<Ref<VirtualCamera>, CameraType>;

/// The camera rig: keeps one virtual camera of the scene active, and switches between them.
///
/// Switches and targets may be asked for at any time. While no rig is awake they wait for the next, in their order.
class CameraController final : public Component, public foundation::ClassReadyGate<CameraController> {
 public:
  using CameraTypes = foundation::SerializableDictionary<CameraType, Ref<VirtualCamera>>;

  struct Fields {
    CameraTypes cameras;
    CameraBlend defaultBlendDefinition{.style = BlendStyle::EaseInOut, .seconds = 2};
  };

  explicit CameraController(Fields fields) : _fields(std::move(fields)) {}

  static Ref<Camera> MainCamera() { return Camera::Main(); }
  static Ref<CameraBrain> MainCameraBrain();

  /// All that the scene held when the rig woke, inactive ones included.
  static std::span<const Ref<VirtualCamera>> VirtualCameras();
  /// The view that the main camera shows, or is blending to: the foremost of the enabled ones. Empty if none is.
  static Ref<VirtualCamera> CurrentCamera();
  /// Empty if there is no such view.
  static Ref<VirtualCamera> GetCamera(CameraType type);

  // A switch takes the default blend unless it names another. `onBlendComplete` runs a few physics steps after the
  // blend's end; only one waits at a time, so a later switch that has one drops the earlier's.

  static void ChangeCamera(CameraChoice camera, bool cut = false);
  static void ChangeCamera(CameraChoice camera, Action onBlendComplete);
  static void ChangeCamera(CameraChoice camera, float duration, BlendStyle style);
  static void ChangeCamera(CameraChoice camera, float duration, Action onBlendComplete, BlendStyle style);
  /// The view then follows the target and looks at it.
  static void ChangeCamera(CameraChoice camera, Ref<SceneObject> target, Action onBlendComplete = {});
  /// A cut behind the cross-fade. `onFadeOut` runs while the screen is covered, `onFadeIn` once it is clear again.
  static void ChangeCameraByFading(CameraChoice camera, Action onFadeOut, Action onFadeIn);

  /// Of the current camera.
  static void SetTarget(Ref<SceneObject> followTarget, Ref<SceneObject> lookAtTarget);
  static void SetTarget(CameraType type, Ref<SceneObject> followTarget, Ref<SceneObject> lookAtTarget);

 private:
  /// What a switch asks for besides the view.
  struct Switch {
    /// The rig's default when there is none.
    std::optional<CameraBlend> blend;
    Action onBlendComplete;
    /// For the view to follow and look at, after the switch.
    std::optional<Ref<SceneObject>> target;
  };

  using Step = std::function<void(CameraController& rig, Ref<VirtualCamera> camera)>;

  static void SetVirtualCameras(std::vector<Ref<VirtualCamera>> cameras);
  /// Activates the view, if it is one of `VirtualCameras`, and deactivates the others there.
  static void SetCurrentCamera(Ref<VirtualCamera> camera);

  /// Takes the step once there is a rig, with the camera that the choice then stands for.
  static void WithCamera(CameraChoice choice, Step step);
  /// What every form of `ChangeCamera` comes to.
  static void ChangeCameraInternal(CameraChoice camera, Switch change);
  static void SetTargetInternal(Ref<VirtualCamera> camera, Ref<SceneObject> follow, Ref<SceneObject> lookAt);
  static Routine DoAfterBlend(Action action);

  void Awake() override;
  void OnDestroy() override;

  Fields _fields;
  RoutineHandle _cameraBlendRoutine;
};

}  // namespace battle
