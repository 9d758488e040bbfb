#pragma once

#include "content/layer.h"
#include "engine/camera/virtual_camera.h"

namespace content {

/// What the main menu shows of the world: the player's castle in the loaded level, with its army on parade.
struct MenuStage {
  Ref<VirtualCamera> camera;
  /// Inactive. Whenever it is shown, the stage moves to the player's castle and the camera starts its round again.
  Ref<SceneObject> scenery;
};

MenuStage BuildMenuStage();

}  // namespace content
