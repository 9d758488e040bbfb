#pragma once

#include <cstddef>
#include <vector>

#include "app_shell/layer.h"
#include "engine/scene/scene_object.h"

namespace app_shell {

/// For recording the game: shows a picture in place of the mouse's cursor. Its object lies on a screen canvas.
/// K and L choose the picture, and the space bar changes between it and the system's cursor.
class FakeCursor final : public Component {
 public:
  struct Fields {
    /// At least one, or the constructor throws `std::invalid_argument`.
    std::vector<Ref<SceneObject>> cursors;
  };

  explicit FakeCursor(Fields fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Select(size_t cursor);
  void UsePicture(bool enabled);

  std::vector<Ref<SceneObject>> _cursors;
  size_t _currentCursor = 0;
  bool _enabled = false;
};

}  // namespace app_shell
