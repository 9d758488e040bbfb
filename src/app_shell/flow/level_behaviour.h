#pragma once

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/render/sky.h"
#include "engine/scene/component.h"

namespace app_shell {

/// The root of a level. The host initialises it after making it and disposes of it before destroying it; the level
/// tells when it is over.
class LevelBehaviour : public Component {
 public:
  struct Fields {
    Sky skybox;
  };

  explicit LevelBehaviour(Fields fields) : _skybox(fields.skybox) {}

  static Event<>& Started();
  /// With whether it was won. Not raised for a restart.
  static Event<bool>& Completed();

  virtual bool IsTutorial() const { return false; }

  virtual void Initialize(Action onInitialized);
  virtual void Dispose() {}
  /// Raises `Completed` after so many real seconds, or has the level loaded again at once.
  virtual void Complete(bool isSuccess, bool instantRestart, float delayTime);

 private:
  Sky _skybox;
};

}  // namespace app_shell
