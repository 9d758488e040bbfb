#pragma once

#include "app_shell/tutorial/aiming.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace app_shell {

/// The hand on the screen that shows a drag, again and again, while the player's finger is off the field. It sits on a
/// hidden image whose pivot is the fingertip.
class GlidingHand final : public Component {
 public:
  /// Shows from where to where, until `Hide`.
  void Guide(Aim from, Aim to);
  void Hide();

 private:
  Routine GuideRoutine(Aim from, Aim to);
  Routine Follow(Aim aim, float seconds) const;

  Scope _guiding;
};

}  // namespace app_shell
