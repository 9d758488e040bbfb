#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine {

/// 100 ns. Nanoseconds would reach only from the year 1678 to 2262.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;

inline constexpr UtcTime kEarliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr UtcTime kLatestDate = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1) - Ticks(1);

/// Ticks since `kEarliestDate`: the form in which a date is saved.
constexpr int64_t TickCount(UtcTime date) { return (date - kEarliestDate).count(); }

/// Empty when the count lies outside the range of dates.
std::optional<UtcTime> DateFromTickCount(int64_t count);

/// "03/07/2025 14:05:09", month first.
std::string GeneralDateText(UtcTime date);

/// "07 March 2025".
std::string LongDateText(UtcTime date);

/// Midnight of the day that a long date text names; the day may have one digit or two.
std::optional<UtcTime> ParseLongDate(std::string_view text);

}  // namespace engine
