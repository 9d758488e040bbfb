#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// An authored value over time: `Curve<float>{{0, 0}, {0.6f, 1.2f, Ease::OutQuad}, {1, 1}}`. Before the first key and
/// after the last it holds their values.
template <class T>
class Curve {
 public:
  struct Key {
    float time;
    T value;
    /// Of the way from the key before to this one.
    Ease ease = Ease::Linear;
  };

  Curve() = default;
  /// The keys are in the order of their times.
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}

  bool IsEmpty() const { return _keys.empty(); }

  /// The value at that time; `T{}` without keys.
  T operator()(float time) const {
    if (_keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, time));
  }

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
