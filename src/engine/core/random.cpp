/*
 * Draws numbers from a 64-bit counter that `Bits` advances and scrambles; the other draws are
 * built on it, so the order and number of calls decide what follows.
 */
#include "engine/core/random.h"

#include "engine/core/class_state.h"
#include "engine/platform.h"

namespace engine {
namespace {

struct GameRandom {
  RandomStream stream{CurrentPlatform().seed};
};

}  // namespace

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from the lowest to the highest `int` overflows an `int`.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float RandomStream::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
  return static_cast<float>(Bits() >> (64 - kMantissaBits)) / static_cast<float>((1 << kMantissaBits) - 1);
}

Vec3 RandomStream::InsideUnitSphere() {
  for (;;) {
    // The braces fix the order of the draws as x, y, z.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

// SplitMix64: a counter, scrambled.
uint64_t RandomStream::Bits() {
  _state += 0x9E3779B97F4A7C15U;
  uint64_t bits = _state;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31);
}

RandomStream& Random() { return ClassState<GameRandom>().stream; }

}  // namespace engine
