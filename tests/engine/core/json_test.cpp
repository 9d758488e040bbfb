/*
 * Checks the Json value on its own and the mapping between records and JSON text. Records list
 * their keys and members in kJsonFields, and ToJsonText and FromJsonText work from that list.
 * Numbers are the main concern: they must keep their form and precision, and be given out only as
 * a type that can hold them. Reading a record is lenient unless OnMismatch::Refuse is passed.
 */
#include "engine/core/json.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/json_record.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Written as its number, so Stone appears as 2 in the text.
enum class Kind { Gold, Stone = 2 };

struct Area {
  bool operator==(const Area&) const = default;

  Kind kind = Kind::Gold;
  float size = 9;

  // The tuple's order is the order of writing. It has to stand below the members, which must be
  // declared before their addresses can be taken here.
  static constexpr std::tuple kJsonFields{JsonField{"Kind", &Area::kind}, JsonField{"Size", &Area::size}};
};

struct Realm {
  bool operator==(const Realm&) const = default;

  std::string name;
  bool isAlive = true;
  std::vector<Area> areas;

  static constexpr std::tuple kJsonFields{JsonField{"n", &Realm::name}, JsonField{"alive", &Realm::isAlive},
                                          JsonField{"_list", &Realm::areas}};
};

// Throws on text that cannot be parsed, so a mistake in a test's own input ends that test.
Json Parsed(std::string_view text) { return Json::Parse(text).value(); }

TEST(JsonTest, WhatIsReadIsWrittenAgainInTheSameOrder) {
  // The id is the largest 64-bit signed integer, which would lose digits if it passed through a
  // double. Likewise 3.0 must not turn into 3.
  const std::string text = R"({"z":[1,-2.5,3.0,true,null,[],{}],"a":{"":"é\"\n\u0000"},"id":9223372036854775807})";
  EXPECT_EQ(Parsed(text).Text(), text);
}

TEST(JsonTest, BadTextIsRefusedWithAReason) {
  // The suffix s keeps what follows the null character. As a plain C string the text would end
  // there and be a valid object. The last entry nests so deeply that unlimited recursion could
  // exhaust the stack.
  for (const std::string& text : {""s, "{"s, "{} {}"s, "{}\0x"s, "[1,]"s, "NaN"s, "1e999"s, "\"\xFF\""s, R"("\ud800")"s,
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    std::string problem;
    EXPECT_FALSE(Json::Parse(text, &problem)) << text.substr(0, 20);
    EXPECT_NE(problem, "");
  }
}

TEST(JsonTest, WhatJsonCannotHoldIsStillWrittenAsJson) {
  // A byte that is not UTF-8 becomes the replacement character, and infinity, for which JSON has
  // no number, becomes null.
  EXPECT_EQ(Json(Json::Array{"a\xFF", std::numeric_limits<float>::infinity()}).Text(), "[\"a\uFFFD\",null]");
}

TEST(JsonTest, FloatsTakeTheirShortestFormAndReadBackExactly) {
  // Widened to a double, 0.1f would be written as 0.10000000149 and more digits.
  EXPECT_EQ(ToJsonText(std::vector{0.1f, 12.1f, 20.0f}), "[0.1,12.1,20.0]");
  const std::vector extremes{std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 1 / 3.0f};
  EXPECT_EQ(FromJsonText<std::vector<float>>(ToJsonText(extremes)), extremes);
}

TEST(JsonTest, AValueIsGivenOnlyAsATypeThatHoldsIt) {
  const Json json = Parsed(R"({"n":1,"whole":3.0,"half":0.5,"big":4294967296,"huge":1e300,"text":"7","n":7})");
  // Of two members with the same name the later one counts.
  EXPECT_EQ(json["n"].As<int>(), 7);
  EXPECT_EQ(json["n"].PlainText(), json["text"].PlainText());
  EXPECT_EQ(json["whole"].As<int>(), 3);
  EXPECT_FALSE(json["whole"].IsInteger());
  EXPECT_EQ(json["big"].As<int64_t>(), 4294967296);
  // 4294967296 is 2 to the power of 32, too large for an int though not for an int64_t. The text
  // "7" is not converted to a number.
  for (const char* name : {"half", "big", "huge", "text", "absent"}) EXPECT_FALSE(json[name].As<int>()) << name;
  EXPECT_FALSE(json["huge"].As<float>());
  EXPECT_FALSE(Parsed("18446744073709551615").As<int64_t>());
  // Looking inside a number gives null instead of failing, so lookups can be chained.
  EXPECT_TRUE(json["n"]["deeper"].IsNull());
}

TEST(JsonRecordTest, ARecordIsWrittenInItsOwnOrderAndReadBack) {
  const Realm realm{.name = "Dune", .isAlive = false, .areas = {{Kind::Stone, 2.1f}}};
  const std::string text = R"({"n":"Dune","alive":false,"_list":[{"Kind":2,"Size":2.1}]})";
  EXPECT_EQ(ToJsonText(realm), text);
  EXPECT_EQ(FromJsonText<Realm>(text), realm);
}

TEST(JsonRecordTest, AbsentMembersKeepTheirDefaultsAndWrongOnesDoUnlessRefused) {
  const std::string_view sparse = R"({"other":1,"n":null,"_list":[{"Kind":2}]})";
  // Even when mismatches are refused, an unknown key is skipped and null counts as absent, so the
  // name and the size keep their defaults.
  EXPECT_EQ(FromJsonText<Realm>(sparse, OnMismatch::Refuse), (Realm{.areas = {{Kind::Stone, 9}}}));

  const std::string_view wrong = R"({"n":"Dune","_list":[5,{"Kind":2,"Size":"large"}]})";
  // The 5 is no area, yet it still takes its place in the list as a default one, so the list keeps
  // its length.
  EXPECT_EQ(FromJsonText<Realm>(wrong), (Realm{.name = "Dune", .areas = {{}, {Kind::Stone, 9}}}));
  for (const std::string_view text : {R"({"_list":[5]})", R"({"_list":[{"Size":"large"}]})", R"({"_list":{}})"}) {
    EXPECT_FALSE(FromJsonText<Realm>(text, OnMismatch::Refuse)) << text;
  }
  // Without an object at the top there is no record at all, even when reading leniently.
  for (const std::string_view text : {"", "[]", "null", "{"}) EXPECT_FALSE(FromJsonText<Realm>(text)) << text;
}

}  // namespace
}  // namespace engine
