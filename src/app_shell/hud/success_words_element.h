#pragma once

#include <string_view>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text.h"

namespace app_shell {

/// The HUD's banner: a line of text that pops in, stays a while and shrinks away, in scaled time.
class SuccessWordsElement final : public Component {
 public:
  struct Fields {
    /// On an object of its own, which is hidden and scaled.
    Ref<Text> successWord;
  };

  explicit SuccessWordsElement(Fields fields) : _fields(fields) {}

  /// Replaces an earlier banner, whose `onCompleteAction` is then never called; nor is that of one that stays.
  void ShowInfo(std::string_view text, Action onStartAction, Action onCompleteAction, bool staysForever,
                float stayDuration);
  /// Stops nothing: a banner that is on its way out still completes.
  void HideInfo() const { Banner().SetLocalScale({}); }
  /// Pixels that the text takes on the screen at its full size.
  float TextHeight() const;
  /// Moves this banner up or down, until the next one shows, so that its middle is at that screen height.
  void PlaceAt(float screenHeight) const;

 private:
  void Awake() override;
  /// Also keeps one battle's last words out of the next.
  void OnEnable() override { Banner().SetActive(false); }

  SceneObject& Banner() const { return _fields.successWord->Object(); }
  void ShrinkAway(float delay, Action onCompleteAction);

  Fields _fields;
  Tween _successWordTween;
  /// Where it was put, and shows unless it is told otherwise.
  Vec2 _place{};
};

}  // namespace app_shell
