#pragma once

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/ui/image.h"

namespace app_shell {

/// The full-screen fade that hides a change of level or of view, in real time. It fades the image on its object,
/// whose authored colour is the covering one. The object must start active, and hides itself on waking.
///
/// A transition that begins in the middle of another completes that one first, callback included.
class CrossfadeBehaviour final : public Component {
 public:
  struct Fields {
    /// Seconds.
    float crossfadeIn = 0.5f;
    float crossfadeOut = 0.5f;
  };

  explicit CrossfadeBehaviour(Fields fields) : _fields(fields) {}

  /// Empty until it has woken.
  static Ref<CrossfadeBehaviour> Instance();

  /// Fades in from transparent, and calls back when the screen is covered.
  void BeginTransition(Action transitionActiveCallback = {});
  /// Fades out, and calls back when the screen is clear.
  void EndTransition(Action transitionCompleteCallback = {});

 private:
  void OnAttached() override;
  void Awake() override;

  void CompleteRunningFade() const;

  Fields _fields;
  Ref<Image> _image;
  Color _openColor;
  Color _closeColor;
  bool _triggered = false;
};

}  // namespace app_shell
