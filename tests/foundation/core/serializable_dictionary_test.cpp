/*
 * Checks a dictionary that keeps insertion order, guards its keys and is stored as JSON with keys
 * and values in two parallel arrays.
 */
#include "foundation/core/serializable_dictionary.h"

#include <gmock/gmock.h>

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Scores = SerializableDictionary<std::string, int>;

TEST(SerializableDictionaryTest, KeepsInsertionOrderThroughChanges) {
  Scores scores = {{"z", 1}, {"m", 2}, {"a", 3}};
  scores.Set("z", 4);
  EXPECT_TRUE(scores.Remove("m"));
  EXPECT_FALSE(scores.Remove("m"));
  scores.Set("m", 5);
  ++scores["a"];
  // Setting an existing key keeps its place, while m, removed and set again, moves to the end.
  EXPECT_THAT(std::vector(scores.begin(), scores.end()), ElementsAre(Pair("z", 4), Pair("a", 4), Pair("m", 5)));
}

TEST(SerializableDictionaryTest, RefusesMissingAndDuplicateKeys) {
  Scores scores = {{"a", 1}};
  // Unlike std::map, reading a missing key throws and does not insert it.
  EXPECT_THROW(scores["b"], std::out_of_range);
  EXPECT_THROW(scores.Add("a", 2), std::invalid_argument);
  EXPECT_EQ(scores.TryGetValue("b"), nullptr);
  EXPECT_EQ(scores["a"], 1);
}

TEST(SerializableDictionaryTest, IsStoredAsTwoArraysAlsoWhenNested) {
  using Palette = SerializableDictionary<Color, Scores>;
  const std::string text =
      R"({"m_keys":[{"r":0.5,"g":0.25,"b":0.75,"a":0.1}],"m_values":[{"m_keys":["a"],"m_values":[7]}]})";
  const Palette palette = FromJsonText<Palette>(text).value_or(Palette());
  EXPECT_EQ((palette[Color{0.5f, 0.25f, 0.75f, 0.1f}]["a"]), 7);
  // The exact text must come back, so field order, spacing and the short form of 0.1 all count.
  EXPECT_EQ(ToJsonText(palette), text);
  EXPECT_EQ(ToJsonText(Scores()), R"({"m_keys":[],"m_values":[]})");
}

TEST(SerializableDictionaryTest, IgnoresUnequalArraysAndKeepsTheLaterOfTwoKeys) {
  Scores scores = {{"old", 1}};
  // Two keys against one value: the whole input is dropped and the old content stays.
  scores.OnAfterDeserialize({{"a", "b"}, {1}});
  EXPECT_TRUE(scores.ContainsKey("old"));
  scores.OnAfterDeserialize({{"a", "a"}, {1, 2}});
  EXPECT_THAT(std::vector(scores.begin(), scores.end()), ElementsAre(Pair("a", 2)));
}

}  // namespace
}  // namespace foundation
