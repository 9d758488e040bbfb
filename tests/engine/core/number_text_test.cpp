/*
 * Checks numbers written as text and texts read back as numbers. One table of floats goes through
 * the general, fixed and trimmed forms, followed by a few doubles; then the parsers are given
 * texts to accept or refuse, where a refusal is a result that tests false.
 */
#include "engine/core/number_text.h"

#include <limits>

#include <gmock/gmock.h>

namespace engine {
namespace {

// Rounding starts from the decimal reading, not the stored bits: 1.005f is held slightly below
// 1.005, yet gives 1.01 at two places. Halves go away from zero, and a value that rounds to zero
// loses its minus sign.
TEST(NumberTextTest, EachFormRoundsAsTheNumberReads) {
  const struct {
    float value;
    const char* general;
    const char* whole;
    const char* oneDecimal;
    const char* upToTwo;
  } cases[] = {
      {-0.0f, "0", "0", "0.0", "0"},
      {0.5f, "0.5", "1", "0.5", "0.5"},
      {-2.5f, "-2.5", "-3", "-2.5", "-2.5"},
      {1.005f, "1.005", "1", "1.0", "1.01"},
      {0.05f, "0.05", "0", "0.1", "0.05"},
      {-0.00004f, "-4E-05", "0", "0.0", "0"},
      {99.996f, "99.996", "100", "100.0", "100"},
      {1 / 3.0f, "0.3333333", "0", "0.3", "0.33"},
      {1234567.0f, "1234567", "1234567", "1234567.0", "1234567"},
      {12345678.0f, "1.234568E+07", "12345680", "12345680.0", "12345680"},
      {-std::numeric_limits<float>::infinity(), "-Infinity", "-Infinity", "-Infinity", "-Infinity"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(GeneralText(test.value), test.general);
    EXPECT_EQ(FixedText(test.value), test.whole);
    EXPECT_EQ(FixedText(test.value, 1), test.oneDecimal);
    EXPECT_EQ(TrimmedText(test.value, 2), test.upToTwo);
  }
  EXPECT_EQ(GeneralText(0.1 + 0.2), "0.3");
  EXPECT_EQ(GroupedText(-999.4), "-999");
  EXPECT_EQ(GroupedText(999'999.5), "1,000,000");
}

TEST(NumberTextTest, OnlyAWholeTextThatIsAFiniteNumberInRangeIsRead) {
  EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
  EXPECT_EQ(ParseNumber<int64_t>("-4294967296"), -4294967296);
  EXPECT_EQ(ParseNumber<float>("1.10"), 1.1f);
  EXPECT_EQ(ParseNumber<float>("1.234560E+003"), 1234.56f);
  // 1e39 is well formed but above the largest float, about 3.4e38.
  for (const char* text : {"", " ", "+", "+-1", "1,5", "1 2", "12x", "0x10", "NaN", "inf", "1e39"}) {
    EXPECT_FALSE(ParseNumber<float>(text)) << text;
  }
  // 2147483648 is one more than a 32-bit int holds.
  for (const char* text : {"1.0", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
  EXPECT_EQ(ParseBool(" tRUE "), true);
  EXPECT_EQ(ParseBool("false"), false);
  EXPECT_FALSE(ParseBool("1"));
}

}  // namespace
}  // namespace engine
