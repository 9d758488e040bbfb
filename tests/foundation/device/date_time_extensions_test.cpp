/*
 * Checks that Unix timestamps turn into dates from 1970 on and are capped at kLatestDate.
 */
#include "foundation/device/date_time_extensions.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(UnixTimestampTest, CountsFrom1970AndStaysWithinTheRangeOfDates) {
  EXPECT_EQ(GeneralDateText(FromUnixTimestamp(milliseconds(1000))), "01/01/1970 00:00:01");
  EXPECT_EQ(GeneralDateText(FromUnixTimestamp(seconds(INT32_MAX))), "01/19/2038 03:14:07");
  EXPECT_EQ(TickCount(FromUnixTimestamp(seconds(0))), 0);
  // A value far beyond the range ends at the latest date and does not overflow.
  EXPECT_EQ(TickCount(FromUnixTimestamp(milliseconds::max())), TickCount(kLatestDate));
}

}  // namespace
}  // namespace foundation
