/*
 * Exercises single stats without an engine: numbers with a range, lists, dictionaries and whole
 * records. Each keeps a current value, says through Set whether it really changed, turns dirty and
 * tells its listeners. Collections and records are handed out live, so a change made inside them
 * must reach the stat that holds them. One counter in the fixture gathers the changes of every
 * watched stat.
 */
#include <gmock/gmock.h>

#include "foundation/stats/collection_stats.h"
#include "foundation/stats/object_stat.h"
#include "foundation/stats/value_stats.h"

namespace foundation {
namespace {

// A record that reports its own changes, which lets the tests see whether a stat still listens to
// it after it was added or replaced.
struct Purse : IObservableModel {
  void Earn() {
    ++coins;
    RaisePropertyChanged();
  }

  int coins = 0;

  static constexpr std::tuple kJsonFields{JsonField{"Coins", &Purse::coins}};
};

class StatsTest : public testing::Test {
 protected:
  void Watch(BaseStat& stat) {
    stat.Changed().Add(_listener, [this] { ++_changes; });
  }

  Scope _listener;
  int _changes = 0;
};

TEST_F(StatsTest, NumberIsClampedAndReportsOnlyRealChanges) {
  // The default of 50 lies above the maximum of 10 and is kept until the first Set. Setting 50
  // again is then a real change, as it is clamped to 10.
  IntStat stat(1, 10, 50);
  Watch(stat);
  EXPECT_EQ(stat.Get<int>(), 50);
  EXPECT_FALSE(stat.IsDirty());
  EXPECT_TRUE(stat.Set(50));
  EXPECT_EQ(stat.Current(), 10);
  EXPECT_TRUE(stat.Set(0));
  // Clamped to 1, which the stat already holds, so nothing changes and no listener is called.
  EXPECT_FALSE(stat.Set(-5));
  EXPECT_EQ(stat.Current(), 1);
  EXPECT_TRUE(stat.IsDirty());
  EXPECT_EQ(_changes, 2);
}

TEST_F(StatsTest, OtherTypesAreRefused) {
  FloatStat number(0, 10);
  ListStat<int> list;
  EXPECT_THROW(number.Get<int>(), InvalidCastError);
  // An int is not converted for a float stat, and a refused value leaves the stat as it was.
  EXPECT_THROW(number.Set(1), InvalidCastError);
  EXPECT_THROW(list.Get<std::string>(), InvalidCastError);
  EXPECT_THROW(list.Set(ObservableList<int>()), InvalidCastError);
  EXPECT_FALSE(number.IsDirty() || list.IsDirty());
}

TEST_F(StatsTest, EveryChangeToTheLiveListMarksItsStatOnce) {
  ListStat<int> stat("[1,2,3]");
  Watch(stat);
  auto& list = stat.Get<ObservableList<int>>();
  EXPECT_FALSE(list.Remove(9));
  EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
  EXPECT_FALSE(stat.IsDirty());

  list.Add(4);
  list.Set(0, 5);
  // Removes the value 2 and not the item at index 2: [5,2,3,4] becomes [5,3,4].
  list.Remove(2);
  EXPECT_EQ(stat.Current(), R"({"_list":[5,3,4]})");
  list.Clear();
  EXPECT_EQ(stat.Current(), R"({"_list":[]})");
  EXPECT_EQ(_changes, 4);
}

TEST_F(StatsTest, TextReplacesTheContentUnlessItIsUnreadable) {
  ListStat<int> stat("[1]");
  // Taken once and read again at the end: a new text refills the same list, so references held
  // elsewhere stay good.
  const auto& list = stat.Get<ObservableList<int>>();
  for (const char* text : {"", "{\"_list\":[2,", "[2,", R"({"_list":[2,"three"]})"}) {
    EXPECT_THROW(stat.Set(text), std::invalid_argument) << text;
  }
  // Also proves that the refused texts left the content alone, even the last one, whose first item
  // could be read.
  EXPECT_FALSE(stat.Set(R"({"_list":[1]})"));
  EXPECT_FALSE(stat.IsDirty());

  EXPECT_TRUE(stat.Set(R"({"_list":[7,8]})"));
  EXPECT_TRUE(stat.IsDirty());
  EXPECT_EQ(list[1], 8);
}

TEST_F(StatsTest, AListTakesTheSameTextsWhenMadeAsWhenSetBareOrStored) {
  struct Case {
    const char* text;
    /// What it holds then, or empty if the text is refused.
    const char* stored;
  };
  for (const auto& [text, stored] : {
           Case{R"(["a","b"])", R"({"_list":["a","b"]})"},
           Case{R"( ["a_list","b"])", R"({"_list":["a_list","b"]})"},
           Case{R"({"_list":["a_list"]})", R"({"_list":["a_list"]})"},
           Case{R"([])", R"({"_list":[]})"},
           Case{R"(["a",)", ""},
           Case{R"([1])", ""},
       }) {
    SCOPED_TRACE(text);
    // Starts with other content, so each accepted text is a change and Set returns true.
    ListStat<std::string> set(R"(["before"])");
    if (*stored == 0) {
      EXPECT_THROW(ListStat<std::string>{text}, std::invalid_argument);
      EXPECT_THROW(set.Set(text), std::invalid_argument);
      continue;
    }
    EXPECT_EQ(ListStat<std::string>(text).Current(), stored);
    EXPECT_TRUE(set.Set(text));
    EXPECT_EQ(set.Current(), stored);
  }
}

TEST_F(StatsTest, CollectionsPassOnTheChangesOfTheirItems) {
  ListStat<Purse> listStat(R"([{"Coins":1}])");
  DictStat<std::string, Purse> dictStat(R"({"_keys":["a"],"_values":[{"Coins":1}]})");
  auto& list = listStat.Get<ObservableList<Purse>>();
  auto& dict = dictStat.Get<ObservableDict<std::string, Purse>>();
  Watch(listStat);
  Watch(dictStat);
  list[0].Earn();
  dict["a"].Earn();
  EXPECT_EQ(_changes, 2);

  list.Add({});
  dict.Add("b", {});
  // The first item must still be watched after the list has grown, wherever it is kept now.
  list[0].Earn();
  dict["b"].Earn();
  EXPECT_TRUE(dict.Remove("a"));
  // Two changes from before, then two additions, two changes of items and one removal.
  EXPECT_EQ(_changes, 7);
  EXPECT_EQ(dictStat.Current(), R"({"_keys":["b"],"_values":[{"Coins":1}]})");
}

TEST_F(StatsTest, RecordTakesARecordOrATextAndStaysWatched) {
  ObjectStat<Purse> stat;
  Watch(stat);
  // An equal record counts as no change.
  EXPECT_FALSE(stat.Set(Purse()));
  EXPECT_TRUE(stat.Set(R"({"Coins":5})"));
  EXPECT_TRUE(stat.Set(Purse{.coins = 8}));
  // Acts on the record put in by the last Set, so the stat must have begun to listen to that one:
  // 8 becomes 9, as the third change.
  stat.Get<Purse>().Earn();
  EXPECT_EQ(stat.Current(), R"({"Coins":9})");
  EXPECT_EQ(_changes, 3);
  EXPECT_THROW(stat.Set(3), InvalidCastError);
}

}  // namespace
}  // namespace foundation
