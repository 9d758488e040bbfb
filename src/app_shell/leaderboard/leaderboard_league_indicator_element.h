/*
 * Declares a league badge whose whole look follows from one state, so callers set that state and
 * leave the images alone.
 */
#pragma once

#include "app_shell/layer.h"
#include "engine/ui/image.h"

namespace app_shell {

// Relative to the player's league: those below it are passed, those above it locked.
enum class LeagueIndicatorState { Locked = 0, Current = 1, Passed = 2 };

/// One league's badge above the league table.
class LeaderboardLeagueIndicatorElement final : public Component {
 public:
  struct Fields {
    Ref<Image> background;
    Ref<Image> outerFrame;
    Ref<Image> disabledCupImage;
    Ref<Image> enabledCupImage;
  };

  explicit LeaderboardLeagueIndicatorElement(Fields fields) : _fields(fields) {}

  void SetState(LeagueIndicatorState state) const;

 private:
  Fields _fields;
};

}  // namespace app_shell
