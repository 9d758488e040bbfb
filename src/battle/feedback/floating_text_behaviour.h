#pragma once

#include <string_view>

#include "battle/layer.h"
#include "engine/core/callback.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {

/// A short text with an icon that rises, fades and goes back to its pool. In the world, it gives way to a king's
/// speech: one that is on its way up into his words is hidden for the rest of its life.
class FloatingTextBehaviour final : public Component {
 public:
  struct Fields {
    Ref<Text> text;
    /// On an object of its own.
    Ref<Image> image;
    /// Canvas units that it climbs up the screen in its life, besides its rise in the world.
    float drift = 0;
  };

  explicit FloatingTextBehaviour(Fields fields) : _fields(fields) {}

  /// Without a sprite it shows no icon.
  void Play(std::string_view text, Color color, Asset<Sprite> sprite, bool isWorldSpace, Action onFinished);
  /// Fades out at once for a text that follows it from the same source, and still rises until its time is up.
  void GiveWay();
  /// What it tells of in this showing, if anything.
  Ref<SceneObject> Source() const { return _source; }
  void SetSource(Ref<SceneObject> source) { _source = source; }

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  void Rise(float yDistance);
  bool IsInTheWayOfSpeech() const;

  Fields _fields;
  /// The text's own, for a copy that has been dark before.
  Color _outline;
  Action _onFinished;
  Ref<SceneObject> _source;
  bool _isInTheWorld = false;
  /// Hidden for a king's speech, for the rest of this showing.
  bool _isHiddenForSpeech = false;
};

}  // namespace battle
