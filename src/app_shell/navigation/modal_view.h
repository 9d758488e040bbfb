#pragma once

#include <utility>
#include <vector>

#include "app_shell/navigation/content_base.h"
#include "engine/ui/button.h"

namespace app_shell {

/// What popups and overlays share: a close button, growing and shrinking, and closing only once for each opening.
class ModalView : public ContentBase {
 public:
  /// A view with fields of its own holds these as one of them: `explicit Foo(Fields f) : PopupView(f.popup) {}`.
  struct Fields {
    /// May be empty. It shows only from the end of the opening to the start of the closing.
    Ref<Button> closeButton;
    /// Shown and hidden together with the button.
    std::vector<Ref<SceneObject>> closeButtonElements;
  };

  /// What a view shrinks to, and grows from.
  static constexpr float kSmallScale = 0.3f;

  explicit ModalView(Fields fields) : _modal(std::move(fields)) {}

  Ref<Button> CloseButton() const { return _modal.closeButton; }
  virtual void SetCloseButtonVisibility(bool willBeOpened);
  /// Asks the layer's manager to close, if the close button shows.
  virtual void CloseButtonClicked();

  /// From the start of the closing animation to its end.
  bool IsClosing() const { return _phase == Phase::Closing; }

 protected:
  /// The owner for the tweens of an opening or closing animation: the next opening or closing drops them.
  Lifetime Animation() const { return _animation; }

  /// False if the view is closing or closed already, and nothing is left to do.
  bool BeginClosing();
  /// Hides the view and reports that. A closing animation ends with it; an earlier call cuts the animation short.
  void FinishClosing();

  /// From the present scale to 1; then the view counts as opened.
  void Grow();
  /// Reports the opening and offers the close button.
  void FinishOpening();
  /// Ends with `FinishClosing`.
  void Shrink();

 private:
  friend class OverlayManager;
  friend class PopupManager;

  enum class Phase { Closed, Open, Closing };

  /// The manager calls it ahead of the view's own opening, so that a view that refuses to open can still close.
  void BeginOpening();
  virtual void CloseLayer() = 0;

  Fields _modal;
  Phase _phase = Phase::Closed;
  Scope _animation;
};

}  // namespace app_shell
