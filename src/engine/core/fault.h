#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// A failure that the game cannot be played past. It is caught like any other, and the host then ends the program.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Logs and counts the exception that is being handled. `where` completes "Fault in ...".
void ReportFault(std::string_view where);

/// Exceptions caught so far in this process.
int FaultCount();
/// Those of them that were a `FatalError`.
int FatalFaultCount();

/// Runs one piece of game code, so that its failure ends only that piece.
template <class Function>
void Guarded(const char* where, const Function& function) {
  try {
    function();
  } catch (...) {
    ReportFault(where);
  }
}

}  // namespace engine
