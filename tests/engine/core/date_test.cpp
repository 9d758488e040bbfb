/*
 * Checks the conversion of dates to tick counts and texts and back, including the ends of the
 * supported range.
 */
#include "engine/core/date.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr UtcTime kMidnight = std::chrono::sys_days(2025y / 3 / 7);

TEST(DateTest, TicksAndTextsCoverEveryDate) {
  // Ticks are 100 nanoseconds, counted from the start of year 1: 719,162 days to 1970 times
  // 864,000,000,000.
  EXPECT_EQ(TickCount(UtcTime()), 621'355'968'000'000'000);
  EXPECT_EQ(DateFromTickCount(TickCount(kMidnight)), kMidnight);
  EXPECT_FALSE(DateFromTickCount(-1));
  EXPECT_FALSE(DateFromTickCount(TickCount(kLatestDate) + 1));
  EXPECT_EQ(GeneralDateText(kEarliestDate + 1s), "01/01/0001 00:00:01");
  EXPECT_EQ(GeneralDateText(kLatestDate), "12/31/9999 23:59:59");
}

TEST(DateTest, ALongDateReadsBackAsItsMidnight) {
  EXPECT_EQ(LongDateText(kMidnight + 23h), "07 March 2025");
  for (const char* text : {"07 March 2025", " 7  march 2025 "}) EXPECT_EQ(ParseLongDate(text), kMidnight) << text;
  // Cut to 8 bits, 263 would become 7, and 67561 cut to 16 bits would become 2025, so both must be
  // refused before narrowing.
  for (const char* text : {"", "March 2025", "29 February 2025", "263 March 2025", "7 Mars 2025", "7 March 67561"}) {
    EXPECT_FALSE(ParseLongDate(text)) << text;
  }
}

}  // namespace
}  // namespace engine
