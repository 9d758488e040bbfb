#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that adds to the picture while it is enabled.
class Drawable : public Component {
 protected:
  /// An override calls these too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderLoop;

  /// Called only for frames that are drawn, so it must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;

  /// Its place in the render loop's list.
  size_t _place = 0;
};

}  // namespace engine
