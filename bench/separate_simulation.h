#pragma once

#include <cstdint>

#include <sched.h>
#include <sys/types.h>

#include "pairs.h"

namespace bench {

/// A `BareSimulation` in a process of its own, so that it can play while the game's engine runs in this one. Make it
/// before that engine: the process starts as a copy of this one. It is settled once it is made.
///
/// While it lives, both processes keep to the processor that this one was on, so that each second meets the one
/// processor and its caches in turn, as when one process plays both, whatever else the machine is running.
class SeparateSimulation {
 public:
  explicit SeparateSimulation(int64_t units);
  SeparateSimulation(const SeparateSimulation&) = delete;
  SeparateSimulation& operator=(const SeparateSimulation&) = delete;
  ~SeparateSimulation();

  /// How long the second took there.
  Seconds PlaySecond();
  /// Throws unless every capsule has stayed behind its wall.
  void Verify();

 private:
  enum class Command : char { PlaySecond, Verify };

  /// The other process's whole life.
  [[noreturn]] static void Serve(int64_t units, int commands, int answers);

  /// Its answer, or what failed there, which is thrown here.
  Seconds Ask(Command command);
  Seconds Answer();
  void End();

  cpu_set_t _processors{};
  pid_t _process = -1;
  int _commands = -1;
  int _answers = -1;
};

}  // namespace bench
