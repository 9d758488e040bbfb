#pragma once

namespace app_shell {

/// The hints of the hint overlay.
enum class TutorialType {
  Tap = 0,
  Drag = 1,
  Hold = 2,
  Swipe = 3,
  CollectUnit = 4,
  MoveUnit = 5,
  MoveCastle = 6,
  Zoom = 7,
  Rotate = 8,
  TapCastle = 9,
};

}  // namespace app_shell
