#pragma once

#include <cstdint>

#include "engine/camera/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

enum class BlendStyle : uint8_t { Cut, EaseInOut };

/// How the main camera gets from one view to the next.
struct CameraBlend {
  bool IsCut() const { return style == BlendStyle::Cut || seconds <= 0; }

  BlendStyle style = BlendStyle::EaseInOut;
  /// Of scaled time.
  float seconds = 2;
};

/// Makes the `Camera` on its object show the foremost virtual camera, and blends when that changes.
///
/// A blend starts from what is on the screen, so another can interrupt it without a jump. The first view is cut to,
/// and so is the one after a view that was destroyed. While none is enabled, the last one stays.
class CameraBrain final : public Component {
 public:
  /// For the switches from now on. A cut made earlier in this frame still counts, so the next blend starts there.
  void SetDefaultBlend(CameraBlend blend);

  /// True from the moment of the switch, before the camera has moved.
  bool IsBlending() const;

 private:
  void MoveCamera() override;

  bool IsSwitchDue() const;
  bool WouldCut() const { return !_live || _defaultBlend.IsCut(); }
  void Switch();
  void Show();

  CameraBlend _defaultBlend;
  Ref<VirtualCamera> _live;
  Ref<Camera> _camera;
  CameraShot _shown;
  CameraShot _blendStart;
  float _blendSeconds = 0;
  double _blendLeft = 0;
};

}  // namespace engine
