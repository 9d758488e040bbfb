#pragma once

#include <cstdint>
#include <string>

namespace playtest {

enum class Outcome { Won, Lost, Finished, Stuck };

/// How a scenario ended.
struct Ending {
  Outcome outcome = Outcome::Finished;
  double battleSeconds = 0;
  /// Whether the defeat timer decided the battle.
  bool byTimer = false;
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
