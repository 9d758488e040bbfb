/*
 * Holds the name tables of the game's value sets to one name for each member, at compile time for
 * their sizes and at run time for the lookup back through NameOf.
 */
#include "game_data/value_sets.h"

#include <set>

#include <gmock/gmock.h>

namespace game_data {
namespace {

// The build has the tables; these are what the saved stat keys are made of.
static_assert(NameOf(UnitStatType::PushPower) == "PushPower" && NameOf(KingsClothing::SharanPrince) == "SharanPrince");
static_assert(kUnitStatNames.size() == 10 && kClothingNames.size() == 7 && kAreaNames.size() == 3);

// A second name for a member fails the first check, as NameOf can return just one of them; a name
// shared by two members fails the insertion.
template <class Enum, size_t Count>
void ExpectEachNameOnceForItsOwnMember(const EnumNames<Enum, Count>& names) {
  std::set<std::string_view> seen;
  for (const auto& [name, member] : names) {
    EXPECT_EQ(NameOf(member), name);
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
}

TEST(ValueSetsTest, EveryMemberHasItsOwnNameAndOtherNumbersHaveNone) {
  ExpectEachNameOnceForItsOwnMember(kCurrencyNames);
  ExpectEachNameOnceForItsOwnMember(kUnitTypeNames);
  ExpectEachNameOnceForItsOwnMember(kUnitStatNames);
  ExpectEachNameOnceForItsOwnMember(kDifficultyNames);
  ExpectEachNameOnceForItsOwnMember(kAreaNames);
  ExpectEachNameOnceForItsOwnMember(kClothingNames);
  EXPECT_THAT(kAreaNames,
              testing::ElementsAre(testing::Pair("Gold", AreaType::Gold), testing::Pair("Train", AreaType::Train),
                                   testing::Pair("Stone", AreaType::Stone)));
  // The stat table has ten entries, yet 3 is not among them, so the members are not simply
  // numbered 0 to 9.
  EXPECT_EQ(NameOf(static_cast<UnitStatType>(3)), "");
  EXPECT_EQ(NameOf(static_cast<Difficulty>(-1)), "");
}

}  // namespace
}  // namespace game_data
