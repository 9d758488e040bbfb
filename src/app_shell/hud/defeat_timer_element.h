#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "app_shell/layer.h"
#include "engine/audio/sound_clip.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text.h"

namespace app_shell {

/// Shows the `DefeatTimer` in the first text on or below its object, and warns as the time runs out.
class DefeatTimerElement final : public Component {
 public:
  struct Fields {
    /// Shown only while the countdown runs.
    Ref<SceneObject> content;
    /// As the last minute begins, and in each of the last seconds.
    Sound lastMinuteSound;
    Sound tickSound;
  };

  explicit DefeatTimerElement(Fields fields) : _fields(std::move(fields)) {}

 private:
  void Awake() override;
  void OnDisable() override { _tween.Kill(); }

  void OnToggle(bool shown) const;
  void UpdateText(float timeSeconds);
  void ShowTimeInfo(int timeSeconds);

  Fields _fields;
  Ref<Text> _timerText;
  Tween _tween;
  /// A warning is given as its second begins: asked for in every frame, the banner would not get to pop in.
  int _lastSecond = -1;
  /// What the text shows, once it shows a time.
  std::optional<int64_t> _shownSeconds;
};

}  // namespace app_shell
