#include "engine/core/fault.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constinit int faultCount = 0;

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
  Log::Write(LogLevel::Fault, fmt::format("Fault in {}: {}", where, DescribeCurrentException()));
}

int FaultCount() { return faultCount; }

}  // namespace engine
