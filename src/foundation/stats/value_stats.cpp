/*
 * Turns a stored 64-bit integer into a date, clearing its two top bits before the tick conversion.
 */
#include "foundation/stats/value_stats.h"

namespace foundation {

std::optional<UtcTime> FindStoredDate(std::string_view key) {
  constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;
  const std::optional<int64_t> stored = Preferences::Find<int64_t>(key);
  return stored ? DateFromTickCount(*stored & kTickBits) : std::nullopt;
}

}  // namespace foundation
