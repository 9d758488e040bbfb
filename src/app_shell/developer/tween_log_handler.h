#pragma once

#include <string_view>

#include "app_shell/layer.h"
#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace app_shell {

/// Where a developer sends the complaints about tweens that should show on the screen.
class TweenLogHandler {
 public:
  /// Connects nothing: which complaints deserve a lamp is for the developer who hunts one to say.
  static void Init() {}

  /// Both carry the text.
  static Event<std::string_view>& OnTweenLogIntercepted();
  static Event<std::string_view>& OnExceptionIntercepted();

  /// False for the complaints that are known to be harmless.
  static bool ShouldEnableUIAlert(std::string_view log);
};

/// Lights a lamp for each of the two kinds of complaint, while it is enabled.
class TweenLogHandlerViewElement final : public Component {
 public:
  struct Fields {
    Ref<Canvas> canvas;
    Ref<SceneObject> warningImage;
    Ref<SceneObject> errorImage;
  };

  explicit TweenLogHandlerViewElement(Fields fields) : _fields(fields) {}

 private:
  void OnEnable() override;
  void OnDisable() override { _listening.Renew(); }

  void Show(SceneObject& image) const;

  Fields _fields;
  Scope _listening;
};

}  // namespace app_shell
