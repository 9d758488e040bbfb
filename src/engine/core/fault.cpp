/*
 * Counts and logs the exception being handled, learning its kind by throwing it again inside a
 * nested `try`. `ReportFault` must therefore run within a `catch` block, as in `Guarded`: a bare
 * `throw` with no exception at hand ends the program.
 */
#include "engine/core/fault.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constinit int faultCount = 0;
constinit int fatalFaultCount = 0;

bool IsCurrentExceptionFatal() {
  try {
    throw;
  } catch (const FatalError&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

}  // namespace

void ReportFault(std::string_view where) {
  ++faultCount;
  if (IsCurrentExceptionFatal()) ++fatalFaultCount;
  Log::Write(LogLevel::Fault, fmt::format("Fault in {}: {}", where, DescribeCurrentException()));
}

int FaultCount() { return faultCount; }

int FatalFaultCount() { return fatalFaultCount; }

}  // namespace engine
