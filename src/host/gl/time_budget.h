#pragma once

#include <algorithm>
#include <chrono>

namespace host::gl {

/// Tells work that is too slow for this machine from work that only stumbles now and then.
class TimeBudget {
 public:
  explicit TimeBudget(std::chrono::nanoseconds limit) : _limit(limit) {}

  void Record(std::chrono::nanoseconds taken) { _overruns = std::max(0, _overruns + (taken > _limit ? 1 : -1)); }
  bool IsOverrun() const { return _overruns >= kMostOverruns; }

 private:
  static constexpr int kMostOverruns = 20;

  std::chrono::nanoseconds _limit;
  /// Less the times that kept the limit since.
  int _overruns = 0;
};

}  // namespace host::gl
