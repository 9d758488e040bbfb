#pragma once

#include <string_view>

namespace engine {

/// Logs and counts the exception that is being handled. `where` completes "Fault in ...".
void ReportFault(std::string_view where);

/// Exceptions caught so far in this process.
int FaultCount();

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
