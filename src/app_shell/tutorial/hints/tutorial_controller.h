#pragma once

#include <string_view>

#include "app_shell/tutorial/hints/tutorial_base.h"
#include "app_shell/tutorial/hints/tutorial_type.h"
#include "foundation/core/serializable_dictionary.h"
#include "foundation/core/singleton_behaviour.h"

namespace app_shell {

/// The hint overlay, which shows one hint at a time over the battle and its popups.
class TutorialController final : public foundation::SingletonBehaviour<TutorialController> {
 public:
  using TutorialDictionary = foundation::SerializableDictionary<TutorialType, Ref<TutorialBase>>;

  struct Fields {
    TutorialDictionary tutorialDictionary;
  };

  explicit TutorialController(Fields fields) : _fields(std::move(fields)) {}

  /// Shows the hint, raised by `yPos` canvas units; `onComplete` runs when it has closed. It is refused with an error
  /// while another plays, and for a type without a view.
  void Play(TutorialType type, Action onComplete, std::string_view text, float speedMultiplier, float yPos);
  /// The overlay is free again only after this frame's updates.
  void StopActiveTutorial() const;
  /// Empty while the overlay is free.
  Ref<TutorialBase> ActiveTutorial() const { return _activeTutorial; }

 private:
  Fields _fields;
  Ref<TutorialBase> _activeTutorial;
};

}  // namespace app_shell
