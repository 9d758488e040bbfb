#pragma once

#include <optional>
#include <string_view>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace app_shell {

/// One view of the hint overlay: an animated hand and a caption. It shows until it is told to finish.
class TutorialBase : public Component {
 public:
  struct Fields {
    /// The hand plays about its parent's position, which at first is the view's own.
    Ref<SceneObject> handImage;
    Ref<engine::Text> text;
  };

  SceneObject& HandImage() const { return *_fields.handImage; }
  engine::Text& Text() const { return *_fields.text; }
  bool IsClicked() const { return _isClicked; }

  /// An empty text leaves the caption as it was. `onComplete` runs once the view has closed.
  void Animate(Action onComplete, std::string_view text, float speedMultiplier);
  /// The view closes after this frame's updates.
  void OnFinish() { _isClicked = true; }
  /// Takes the hand to a screen point. The caption stays.
  void PointAt(Vec2 screenPoint);
  /// Takes the hand to just below an element of the screen, whose middle it points up at, so that neither the hand
  /// nor what marks its spot covers any of it.
  void PointUpAt(const Rect& element);
  /// Where a finger does what the hint shows: the hand's spot, or the middle of what the hand points up at.
  Vec2 PressPoint() const;
  /// Moves the whole view, until it is played again, so that the middle of its caption is at a screen point.
  void MoveCaptionTo(Vec2 screenPoint) const;
  /// On the screen: the caption's plate and the notes beside it, without the hand.
  Rect CaptionRect() const;

 protected:
  explicit TutorialBase(Fields fields) : _fields(fields) {}

  /// The owner of what must end when the view closes.
  Lifetime Showing() const { return _showing; }
  /// Finishes on the next press that no screen takes.
  void FinishOnPress();

 private:
  virtual void AnimateHand(float speedMultiplier) = 0;
  /// Subscribes to what ends the hint by itself, if anything does.
  virtual void Listen() {}

  Fields _fields;
  Scope _showing;
  bool _isClicked = false;
  /// In pixels, while the hand points up at something.
  std::optional<Vec2> _pointedUpAt;
};

}  // namespace app_shell
