#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

/// A value that is shown and cannot be changed. It may have several lines.
struct DebugText {
  std::function<std::string()> get;
};

/// A number or a switch.
template <class T>
struct DebugValue {
  std::function<T()> get;
  std::function<void(T)> set;
};

struct DebugButton {
  std::function<void()> press;
};

/// One row of the debug panel.
struct DebugOption {
  std::string category;
  std::string label;
  std::variant<DebugText, DebugValue<int>, DebugValue<float>, DebugValue<bool>, DebugButton> control;
  /// Within a category, lower ones come first.
  int sort = 0;
};

/// What the host's debug panel shows. The panel reads and changes the options between frames.
class DebugOptions {
 public:
  /// The options are shown while their owner lives.
  static void Add(Lifetime owner, std::vector<DebugOption> options);

  /// By category, each where it was first named. Valid until the next call.
  static std::span<const DebugOption> All();
};

}  // namespace engine
