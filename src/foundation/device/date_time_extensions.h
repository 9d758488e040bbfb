#pragma once

#include <chrono>

#include "engine/core/date.h"
#include "foundation/layer.h"

namespace foundation {

/// The date that long after the start of 1970; seconds convert by themselves. Zero and below give `kEarliestDate`,
/// and what lies beyond `kLatestDate` gives that.
constexpr UtcTime FromUnixTimestamp(std::chrono::milliseconds timestamp) {
  constexpr auto kLatest = std::chrono::floor<std::chrono::milliseconds>(kLatestDate.time_since_epoch());
  if (timestamp.count() <= 0) return kEarliestDate;
  return timestamp > kLatest ? kLatestDate : UtcTime(timestamp);
}

}  // namespace foundation
