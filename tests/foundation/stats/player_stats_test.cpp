/*
 * Exercises a table of named stats that loads from the preferences, is changed by name and writes
 * its changed entries back. Initialize reads what is stored, the first frame saves, and later
 * saves come every fifteen real seconds or on request. Tests restart the engine or look into the
 * preferences to see what was really written. A second, separate table for temporary stats has the
 * same interface but is not stored.
 */
#include "foundation/stats/player_stats.h"

#include "engine/time/time.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"
#include "foundation/stats/collection_stats.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using PlayerStatsTest = test_support::EngineTest;

// Makes new stats on each call, so values found after a restart can only come from what was saved.
StatTable Defaults() {
  return {
      {"Scores", std::make_shared<ListStat<int>>("[1]")},
      {"Level", std::make_shared<IntStat>(1, 100)},
      {"Gold", std::make_shared<FloatStat>(0, 1000)},
      {"Steps", std::make_shared<LongStat>(0, INT64_MAX)},
      {"Sound", std::make_shared<BoolStat>(true)},
      {"Name", std::make_shared<StringStat>("")},
      {"Seen", std::make_shared<DateStat>()},
  };
}

ObservableList<int>& Scores() { return PlayerStats::Get<ObservableList<int>>("Scores"); }

TEST_F(PlayerStatsTest, EveryKindSurvivesAQuitInTheRealFile) {
  struct Saver final : Component {
    // The changes below come after the save of the first frame and long before the next one, so
    // they would be lost without this save on quitting.
    void OnApplicationQuit() override { PlayerStats::SaveDirtyStats(); }
  };
  const test_support::TempFolder folder;
  _host.saveFolder = folder.Path();
  // The restarted engine keeps its preferences in the folder set above, and the host's own store
  // must stay empty to the end.
  Restart();
  // One tick more makes a value that a coarser date format could not bring back.
  const UtcTime seen = Time::UtcNow() + Ticks(1);
  PlayerStats::Initialize(Defaults());
  Scene::Create("Saver").Add<Saver>();
  RunFrames(2);
  Scores().Add(2);
  PlayerStats::Set("Level", 7);
  PlayerStats::Set("Gold", 0.1f);
  // A trip through a double would round this to 2^63 and lose it.
  PlayerStats::Set("Steps", INT64_MAX - 1);
  PlayerStats::Set("Sound", false);
  PlayerStats::Set("Name", "Zoë");
  PlayerStats::Set("Seen", seen);

  Restart();
  PlayerStats::Initialize(Defaults());
  EXPECT_THAT(std::vector(Scores().begin(), Scores().end()), ElementsAre(1, 2));
  EXPECT_EQ(PlayerStats::Get<int>("Level"), 7);
  EXPECT_EQ(PlayerStats::Get<float>("Gold"), 0.1f);
  EXPECT_EQ(PlayerStats::Get<int64_t>("Steps"), INT64_MAX - 1);
  EXPECT_FALSE(PlayerStats::Get<bool>("Sound"));
  EXPECT_EQ(PlayerStats::Get<std::string>("Name"), "Zoë");
  EXPECT_EQ(TickCount(PlayerStats::Get<UtcTime>("Seen")), TickCount(seen));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.db"));
  EXPECT_TRUE(_host.preferences.saved.empty());
}

TEST_F(PlayerStatsTest, WritesDefaultsAtFirstAndThenDirtyStatsEveryFifteenRealSeconds) {
  // With game time stopped, the save can come only from real time.
  Time::SetScale(0);
  PlayerStats::Initialize(Defaults());
  EXPECT_EQ(Preferences::Get<std::string>("Scores"), R"({"_list":[1]})");
  RunFrames();
  PlayerStats::Set("Level", 2);
  // Gold was not changed, so it must stay missing after the next save; a save of the whole table
  // would bring it back.
  Preferences::Delete("Gold");
  // One frame short of fifteen seconds: Level still has its old value in the preferences, and the
  // next frame writes the new one.
  RunFrames(15 * 60 - 1);
  EXPECT_EQ(Preferences::Get<int>("Level"), 1);
  RunFrames();
  EXPECT_EQ(Preferences::Get<int>("Level"), 2);
  EXPECT_FALSE(Preferences::Has("Gold"));

  Preferences::Delete("Level");
  // Level was saved and is no longer dirty, so a further save does not write it again.
  PlayerStats::SaveDirtyStats();
  EXPECT_FALSE(Preferences::Has("Level"));
}

TEST_F(PlayerStatsTest, UnreadableEntryKeepsItsDefaultAndTheRestLoadUnclamped) {
  Preferences::Set("Scores", "{\"_list\":[4,");
  Preferences::Set("Gold", "plenty");
  Preferences::Set("Level", -3);
  // The table holds shared pointers, so the test can look at the very stats that PlayerStats loads
  // into.
  const StatTable table = Defaults();
  PlayerStats::Initialize(table);
  EXPECT_EQ(Scores()[0], 1);
  // A stored value is taken as it is, even outside the stat's range of 1 to 100, and loading does
  // not make the stat dirty.
  EXPECT_EQ(table["Level"]->Get<int>(), -3);
  EXPECT_FALSE(table["Level"]->IsDirty());
  EXPECT_EQ(CountLogged("is unreadable"), 2);

  // The list is still its default [1], and the first save after a change replaces the broken text.
  Scores().Add(2);
  RunFrames();
  EXPECT_EQ(Preferences::Get<std::string>("Scores"), R"({"_list":[1,2]})");
}

TEST_F(PlayerStatsTest, SecondInitializeKeepsOneSaveRoutine) {
  PlayerStats::Initialize(Defaults());
  PlayerStats::Initialize(Defaults());
  PlayerStats::Set("Level", 2);
  RunFrames();
  EXPECT_EQ(Preferences::Get<int>("Level"), 2);
  // A second save routine would show up here as a count of 2.
  EXPECT_EQ(TheEngine().TakeCensus().routines, 1);
}

TEST_F(PlayerStatsTest, MisuseIsLoggedAndPassedOn) {
  KovLog::SetDebugModeOn(true);
  EXPECT_THROW(PlayerStats::Set("Gold", 1.0f), std::out_of_range);
  PlayerStats::Initialize(Defaults());
  EXPECT_THROW(PlayerStats::Get<int>("Gold"), InvalidCastError);
  // A wrong type is logged with the same words as an unknown name, so both failures above count;
  // only the exception tells them apart.
  EXPECT_EQ(CountLogged("[PlayerStats] : Gold does NOT exist in DefaultPlayerStats."), 2);

  EXPECT_EQ(PlayerStats::GetMax<int>("Level"), 100);
  EXPECT_THROW(PlayerStats::GetMin<float>("Level"), InvalidCastError);
  // A bool has no range, which is a different error from asking for the range in the wrong type.
  EXPECT_THROW(PlayerStats::GetMin<bool>("Sound"), CustomStatException);
}

TEST_F(PlayerStatsTest, TempStatsAreApartAndNeverSaved) {
  PlayerStats::Initialize(Defaults());
  TempStats::Initialize(Defaults());
  TempStats::Set("Level", 5);
  RunFrames();
  EXPECT_EQ(TempStats::Get<int>("Level"), 5);
  EXPECT_EQ(PlayerStats::Get<int>("Level"), 1);
  // This is the default that PlayerStats wrote; a saved temporary stat would have left 5 under the
  // same name.
  EXPECT_EQ(Preferences::Get<int>("Level"), 1);
}

}  // namespace
}  // namespace foundation
