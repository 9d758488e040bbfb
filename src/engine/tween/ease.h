#pragma once

#include <cstdint>

namespace engine {

/// How a motion spends its time. `In` starts gently, `Out` ends gently.
enum class Ease : uint8_t {
  Linear,
  InSine,
  InOutSine,
  InQuad,
  OutQuad,
  OutCubic,
  OutExpo,
  /// Draws back before it sets off.
  InBack,
  /// Overshoots and settles.
  OutBack,
  OutBounce,
  /// Goes to the end and comes back to the start.
  Flash,
  /// Flares up and holds the end for a moment.
  InFlash,
  /// Holds the start for a moment and darts off.
  OutFlash,
};

/// The share of the way that is done after the share `time` of the time: exactly 0 at 0 and, but for `Flash`, 1 at 1.
float Eased(Ease ease, float time);

}  // namespace engine
