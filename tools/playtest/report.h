#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

enum class Outcome { Won, Lost, Finished, Stuck };

/// How a scenario ended.
struct Ending {
  Outcome outcome = Outcome::Finished;
  double battleSeconds = 0;
  /// Whether the defeat timer decided the battle.
  bool byTimer = false;
  /// For a campaign that keeps count: the battles played on each level that it reached, in order.
  std::optional<std::vector<int>> tries;
  /// Seconds of its shortest lost battle, if it lost one.
  std::optional<double> shortestLoss;
};

struct Report {
  bool HasPassed() const { return faults == 0 && ending.outcome != Outcome::Stuck; }
  /// One line.
  std::string ToJson() const;

  std::string scenario;
  uint64_t seed = 0;
  Ending ending;
  int faults = 0;
  std::string digest;
};

}  // namespace playtest
