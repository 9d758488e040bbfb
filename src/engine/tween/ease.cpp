/*
 * Maps a share of time to a share of the way with one closed formula per curve. `Out` curves are
 * `In` curves mirrored in time and value, as 1 - f(1 - t).
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float time) {
  constexpr float kPull = 1.70158f;  // Draws back by a tenth of the way.
  // Lowest at a time of about 0.42, where it is about -0.1.
  return time * time * ((kPull + 1) * time - kPull);
}

float InFlash(float time) {
  constexpr float kRise = 0.85f;
  const float risen = std::min(time / kRise, 1.0f);
  return risen * risen;
}

/// A fall and three rebounds, each half as long as the one before.
float OutBounce(float time) {
  constexpr float kFallsInAll = 2.75f;
  // Starts at the top of the first arc, hence the 1. At time 0.5, `falls` is 2.375; one whole arc
  // of 2 is taken off, which leaves 0.375 in an arc of length 1, and the result is about 0.766.
  float falls = time * kFallsInAll + 1;
  float halfArc = 1;
  for (int rebound = 0; rebound < 3 && falls > 2 * halfArc; ++rebound) {
    falls -= 2 * halfArc;
    halfArc /= 2;
  }
  return 1 - falls * (2 * halfArc - falls);
}

}  // namespace

float Eased(Ease ease, float time) {
  // Pins both ends, which the formulas may miss: `OutExpo` would reach only about 0.999 at 1.
  if (time <= 0) return 0;
  if (time >= 1) return ease == Ease::Flash ? 0.0f : 1.0f;
  const float left = 1 - time;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InSine:
      return 1 - std::cos(time * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(time * kPi)) / 2;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * time);
    case Ease::InBack:
      return InBack(time);
    case Ease::OutBack:
      return 1 - InBack(left);
    case Ease::OutBounce:
      return OutBounce(time);
    case Ease::Flash:
      // Climbs to 1 at half time, then falls: 0.25 and 0.75 both give 0.5.
      return 2 * std::min(time, left);
    case Ease::InFlash:
      return InFlash(time);
    case Ease::OutFlash:
      return 1 - InFlash(left);
  }
  return time;
}

}  // namespace engine
