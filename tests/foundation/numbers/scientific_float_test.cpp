/*
 * Exercises a number held as a decimal prefix and a power of ten, from making and parsing it to
 * arithmetic, ordering, rounding and display. Most checks go through ToString, which shows both
 * parts and so reveals a prefix that was not brought back into range. The random test alone needs
 * a running engine and therefore uses the engine fixture.
 */
#include "foundation/numbers/scientific_float.h"

#include <gtest/gtest.h>

#include "foundation/numbers/scientific_float_extensions.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using Big = ScientificFloat;

void ExpectTexts(const std::vector<std::pair<Big, std::string>>& cases) {
  for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
}

TEST(ScientificFloatTest, NormalisesWhatItIsMadeFrom) {
  // ParseScientificFloat keeps the first six digits here, so 1234567890 loses its 7 and becomes
  // 1.23456E+9. Text without a number gives zero instead of an exception.
  ExpectTexts({{1234, "1.234E+3"},
               {-0.05f, "-5E-2"},
               {0, "0E+0"},
               {1e300, "1E+300"},
               {UINT64_MAX, "1.844674E+19"},
               {Big(250, 1), "2.5E+3"},
               {Big(0.1f, 0), "1E-1"},
               {Big(999.99994f, 0), "9.999999E+2"},
               {ParseScientificFloat("1234567890"), "1.23456E+9"},
               {ParseScientificFloat("0"), "0E+0"},
               {ParseScientificFloat("many"), "0E+0"},
               {ParseScientificFloatString("1.5E10"), "1.5E+10"}});
}

TEST(ScientificFloatTest, RefusesSmallPrefixesBadTextAndDivisionByZero) {
  EXPECT_THROW(Big(0.5f, 0), std::invalid_argument);
  EXPECT_THROW(ParseScientificFloat("0123"), std::invalid_argument);
  EXPECT_THROW(ParseScientificFloatString("1.5"), std::invalid_argument);
  EXPECT_THROW(ParseScientificFloatString("1.5ex"), std::invalid_argument);
  EXPECT_THROW(Big(1) / 0, std::domain_error);
}

TEST(ScientificFloatTest, Calculates) {
  // A result must be normalised again: 9.5 + 0.5 makes a prefix of 10, which becomes 1E+1. Zero
  // divided by zero is zero, though 1 / 0 throws, and a remainder takes the sign of the dividend,
  // as with C++ integers.
  ExpectTexts({{Big(9.5f) + 0.5f, "1E+1"},
               {Big(3) - 3, "0E+0"},
               {Big(20) - 500, "-4.8E+2"},
               {Big(-50) * 40, "-2E+3"},
               {Big(8) / 2, "4E+0"},
               {Big(0) / 0, "0E+0"},
               {Big(7) % 2, "1E+0"},
               {Big(-7) % 2, "-1E+0"},
               {Big(2) % 7, "2E+0"},
               {Big(26) % 2, "0E+0"}});
}

TEST(ScientificFloatTest, AcrossAWideGapTheLargerMagnitudeWins) {
  // At a gap of 40 powers the smaller operand vanishes, whichever side it stands on. Zero is the
  // exception: its power of 0 is above -40, yet it must not swallow 1E-40.
  const Big huge(1, 40);
  ExpectTexts({{huge + 5, "1E+40"},
               {5 + -huge, "-1E+40"},
               {5 - huge, "-1E+40"},
               {-huge - 5, "-1E+40"},
               {5 - -huge, "1E+40"},
               {0 + Big(1, -40), "1E-40"}});
}

TEST(ScientificFloatTest, PowersSaturate) {
  EXPECT_EQ((Big::MaxValue() * Big::MaxValue()).Power(), INT32_MAX);
  EXPECT_EQ((Big::MaxValue() / Big::MinValue()).Power(), INT32_MAX);
  EXPECT_EQ((Big::MinValue() * Big::MinValue()).Power(), INT32_MIN);
  EXPECT_EQ(static_cast<uint64_t>(Big::MaxValue()), UINT64_MAX);
}

TEST(ScientificFloatTest, OrdersNumerically) {
  // MinValue is the smallest positive number, not the most negative one, hence its place just
  // above 0.
  const std::vector<Big> rising = {-Big::MaxValue(), -1000, -5, -0.5f, 0, Big::MinValue(), 0.5f, 5, 6, 1000,
                                   Big::MaxValue()};
  for (size_t a = 0; a < rising.size(); ++a) {
    for (size_t b = 0; b < rising.size(); ++b) {
      EXPECT_EQ(rising[a] <=> rising[b], a <=> b) << rising[a].ToString() << " and " << rising[b].ToString();
    }
  }
}

TEST(ScientificFloatTest, RoundsInPlaceAndTellsItsListeners) {
  // Rounding turns the prefix 9.9996 into 10 and leaves the power alone, hence 10E+5. The second
  // Round finds nothing to change, so the listener hears of one change only.
  Big number(9.9996f, 5);
  const Scope listener;
  int changes = 0;
  number.PropertyChanged().Add(listener, [&changes] { ++changes; });
  EXPECT_EQ(Round(number).ToString(), "10E+5");
  Round(number);
  EXPECT_EQ(changes, 1);

  Big small = -12.34f;
  EXPECT_EQ(FloorToInt(small).ToString(), "-1.3E+1");
}

TEST(ScientificFloatTest, BeautifiesWithLettersForEachThreePowers) {
  // 999.6 is below 1000 and gets no letter, even though it rounds to 1,000. Double letters begin
  // at power 15 and advance every three powers: az is 15 + 25 * 3 = 90, and ba follows at 93.
  const std::vector<std::pair<Big, std::string>> cases = {
      {999, "999"},         {999.6f, "1,000"},   {-0.2f, "0"},        {-1500, "-1.5k"},    {12'345'678, "12.35m"},
      {Big(1, 14), "100t"}, {Big(1, 15), "1aa"}, {Big(1, 90), "1az"}, {Big(1, 93), "1ba"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Beautify(number), text);
  EXPECT_EQ(Beautify(12'345'678, 0), "12m");
}

using ScientificRandomTest = test_support::EngineTest;

TEST_F(ScientificRandomTest, RandomScalesByAFactorWithinItsBounds) {
  const Big value(4, 10);
  Big least = value;
  Big most = value;
  for (int draw = 0; draw < 1000; ++draw) {
    const Big drawn = Random(value, 0.25f, 0.5f);
    least = std::min(least, drawn);
    most = std::max(most, drawn);
  }
  // The factor runs from 1 - 0.25 to 1 + 0.5, so 4E+10 gives 3E+10 to 6E+10. A thousand draws
  // practically ensure that some land near both ends.
  EXPECT_GE(least, Big(3, 10));
  EXPECT_LT(least, Big(3.1f, 10));
  EXPECT_LE(most, Big(6, 10));
  EXPECT_GT(most, Big(5.9f, 10));
  EXPECT_EQ(Random(value, 0, 0), value);
}

}  // namespace
}  // namespace foundation
