/*
 * Converts dates between ticks, the saved count and two texts, all in UTC. The writers find the
 * day by rounding down to midnight; the reader shares their month table and gives nothing for text
 * that names no day in the years 1 to 9999.
 */
#include "engine/core/date.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/ascii.h"
#include "engine/core/number_text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

/// 0 for an unknown name.
unsigned MonthNumber(std::string_view name) {
  for (unsigned index = 0; index < kMonths.size(); ++index) {
    if (EqualsIgnoringCase(name, kMonths[index])) return index + 1;
  }
  return 0;
}

}  // namespace

std::optional<UtcTime> DateFromTickCount(int64_t count) {
  // Tested before the sum, so that no count can overflow it; 0 gives the first midnight of year 1.
  if (count < 0 || count > TickCount(kLatestDate)) return std::nullopt;
  return kEarliestDate + Ticks(count);
}

std::string GeneralDateText(UtcTime date) {
  // Before 1970 the ticks are negative, and rounding toward zero would give the following day and
  // a negative time.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(date);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss time(date - midnight);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{day.month()}, unsigned{day.day()}, int{day.year()},
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string LongDateText(UtcTime date) {
  const chrono::year_month_day day(chrono::floor<chrono::days>(date));
  return fmt::format("{:02} {} {:04}", unsigned{day.day()}, kMonths[unsigned{day.month()} - 1], int{day.year()});
}

std::optional<UtcTime> ParseLongDate(std::string_view text) {
  text = TrimBlanks(text);
  const size_t dayEnd = text.find(' ');
  const size_t monthEnd = text.rfind(' ');
  // Equal positions mean a single blank, or none, where both searches give `npos`.
  if (dayEnd == monthEnd) return std::nullopt;

  const int day = ParseNumber<int>(text.substr(0, dayEnd)).value_or(0);
  const unsigned month = MonthNumber(TrimBlanks(text.substr(dayEnd, monthEnd - dayEnd)));
  const int year = ParseNumber<int>(text.substr(monthEnd)).value_or(0);
  // Has to precede the calendar types, which need not keep a day above 255 intact. A day or year
  // that is no number arrives as 0 and fails here.
  if (day < 1 || day > 31 || year < 1 || year > 9999) return std::nullopt;

  const chrono::year_month_day date = chrono::year(year) / chrono::month(month) / day;
  // Turns away month 0, which stands for an unknown name, and days such as 30 February.
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days(date);
}

}  // namespace engine
