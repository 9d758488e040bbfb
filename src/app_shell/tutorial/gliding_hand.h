#pragma once

#include <functional>

#include "app_shell/tutorial/aiming.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace app_shell {

/// The hand on the screen that shows a drag, again and again, while the player's finger is off the field. It sits on a
/// hidden image whose pivot is the fingertip.
class GlidingHand final : public Component {
 public:
  /// Shows from where to where, until `Hide`. With `isCaptioned`, only while that holds: what the hand shows is to be
  /// told in words too.
  void Guide(Aim from, Aim to, std::function<bool()> isCaptioned = {});
  void Hide();

 private:
  using Condition = std::function<bool()>;

  Routine GuideRoutine(Aim from, Aim to, Condition mayShow);
  Routine Follow(Aim aim, float seconds, Condition mayShow) const;

  Scope _guiding;
};

}  // namespace app_shell
