/*
 * Checks a table of amounts against their short texts: below 10000 in magnitude the digits are
 * merely grouped by a dot, from there on at most one decimal and a suffix remain, cut towards
 * zero, so 999'999 gives 999.9K.
 */
#include "foundation/numbers/kilo_formatter.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

TEST(KiloFormatTest, GroupsSmallAmountsAndTruncatesLargeOnes) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0"},
      {999, "999"},
      {1005, "1.005"},
      {-9999, "-9.999"},
      {10000, "10K"},
      {-12399, "-12.3K"},
      {999'999, "999.9K"},
      {1'000'000, "1M"},
      {999'999'999, "999.9M"},
      {INT32_MIN, "-2.1B"},
      {999'999'999'999, "999.9B"},
      {1'000'000'000'000, "1T"},
      {INT64_MIN, "-9223372T"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(KiloFormat(amount), text);
}

}  // namespace
}  // namespace foundation
