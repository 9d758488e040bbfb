#pragma once

#include "app_shell/layer.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

// Where things of the battle show on the HUD, which is drawn in screen space.

namespace app_shell {

/// In pixels. A point behind the camera is taken to lie just in front of it, and so comes out on the right side.
Vec2 ProjectToScreen(const Camera& camera, Vec3 point);

/// From the lower left corner of the area, in its units: the anchored position of a child anchored there.
Vec2 ScreenToArea(const RectTransform& area, Vec2 pixel);

}  // namespace app_shell
