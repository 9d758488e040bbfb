#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Measures the machine's time, pauses of the app included.
class Stopwatch {
 public:
  /// Goes on from the time measured so far.
  void Start();
  void Stop();
  /// Stops and forgets the time measured.
  void Reset() { *this = {}; }

  bool IsRunning() const { return _startedAt.has_value(); }
  double ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }

 private:
  std::chrono::nanoseconds Elapsed() const;

  std::chrono::nanoseconds _beforeStart{};
  std::optional<std::chrono::nanoseconds> _startedAt;
};

}  // namespace engine
