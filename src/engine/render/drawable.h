#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// What a component keeps back while no frame is drawn: work that only the picture needs, put off to the moment of
/// drawing and then done exactly as it would have been done every frame.
class LaggingLooks {
 public:
  /// Runs before the list of the next picture is built, once for each time that the component asked for it with
  /// `RenderLoop::CatchUpBeforeDrawing`. It must change nothing that the game can see.
  virtual void CatchUp() = 0;

 protected:
  ~LaggingLooks() = default;
};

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
