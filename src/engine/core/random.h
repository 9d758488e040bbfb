#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded sequence of random numbers that is the same with every compiler and library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  /// From `min` up to, but without, `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 to 1, both included.
  float Value();
  Vec3 InsideUnitSphere();
  uint64_t Bits();

 private:
  uint64_t _state;
};

/// The game's one random source, seeded by the host. What is only for show draws from a stream of its own, so
/// that a change of looks never changes a battle.
RandomStream& Random();

}  // namespace engine
