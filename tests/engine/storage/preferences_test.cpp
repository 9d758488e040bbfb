/*
 * Checks that preferences keep their values and kinds through restarts, crashes, wipes and a full
 * disk. The tests write through the static Preferences calls, let a frame or a lifecycle hook
 * save, then start the engine again and read back. Restart ends a run in order and keeps late
 * writes, while KillAndRestart loses whatever was not yet saved, so the choice between them
 * decides what a test proves.
 */
#include "engine/storage/preferences.h"

#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

/// Each test runs on the store in memory and on the real file, which must not differ.
class PreferencesTest : public test_support::EngineTest, public testing::WithParamInterface<bool> {
 protected:
  PreferencesTest() {
    // Nothing here creates these two folder levels, so saving must cope with a path that does not
    // exist yet. The base class is built before _folder, so the path can only be set in this body,
    // ahead of the restart that puts it to use.
    if (GetParam()) _host.saveFolder = _folder.Path() / "new" / "folder";
    Restart();
  }

  test_support::TempFolder _folder;
};

INSTANTIATE_TEST_SUITE_P(, PreferencesTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "OnDisk" : "InMemory"; });

// The hooks write different words under one key, so the stored value tells which of them wrote
// last.
class Saver final : public Component {
  void OnApplicationPause(bool /*paused*/) override { Preferences::Set("hook", "pause"); }
  void OnApplicationFocus(bool /*focused*/) override { Preferences::Set("hook", "focus"); }
  void OnApplicationQuit() override { Preferences::Set("hook", "quit"); }
};

void AddSaver() { Scene::Create("Saver").Add<Saver>(); }

TEST_P(PreferencesTest, EveryKindSurvivesARestart) {
  // The s suffix keeps what follows \0, where a plain literal would end. The quote would close an
  // SQL string if it were pasted into a statement, and \xFF is not valid UTF-8.
  const std::string awkward = "'); DROP TABLE preferences; -- \0 \xFF é"s;
  Preferences::Set("int", -7);
  Preferences::Set("long", std::numeric_limits<int64_t>::max());
  Preferences::Set("float", 0.1f);
  Preferences::Set("whole float", 3.0f);
  Preferences::Set("flag", true);
  Preferences::Set("empty", "");
  Preferences::Set(awkward, awkward);
  Restart();

  EXPECT_EQ(Preferences::Find<int>("int"), -7);
  EXPECT_EQ(Preferences::Find<int64_t>("long"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Preferences::Find<float>("float"), 0.1f);
  EXPECT_EQ(Preferences::Find<float>("whole float"), 3.0f);
  EXPECT_EQ(Preferences::Find<bool>("flag"), true);
  EXPECT_EQ(Preferences::Find<int>("flag"), 1);
  EXPECT_EQ(Preferences::Find<std::string>("empty"), "");
  EXPECT_EQ(Preferences::Find<std::string>(awkward), awkward);
}

TEST_P(PreferencesTest, AValueOfTheWrongKindReadsAsAbsent) {
  Preferences::Set("text", "12");
  Preferences::Set("two", 2);
  Preferences::Set("large", int64_t{1} << 40);
  Preferences::Set("float", 1.0f);
  Preferences::Set("nan", std::numeric_limits<float>::quiet_NaN());
  Restart();

  EXPECT_TRUE(Preferences::Has("text"));
  EXPECT_EQ(Preferences::Get<int>("text", 5), 5);
  EXPECT_EQ(Preferences::Get<std::string>("two", "none"), "none");
  // Kinds convert one way only: a stored flag reads as the number 1, but the number 2 is no flag.
  EXPECT_FALSE(Preferences::Find<bool>("two"));
  EXPECT_FALSE(Preferences::Find<float>("two"));
  EXPECT_FALSE(Preferences::Find<int>("large"));
  EXPECT_FALSE(Preferences::Find<int>("float"));
  EXPECT_FALSE(Preferences::Find<float>("nan"));
}

TEST_P(PreferencesTest, ACrashLosesOnlyTheUnfinishedFrame) {
  Preferences::Set("level", 1);
  Preferences::Set("gone", 1);
  RunFrames();
  Preferences::Delete("gone");
  RunFrames();
  // No frame follows this write, so the kill loses it and level falls back to 1. The deletion had
  // a frame of its own and stays.
  Preferences::Set("level", 2);
  KillAndRestart();

  EXPECT_EQ(Preferences::Get<int>("level"), 1);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_P(PreferencesTest, WhatTheHooksWriteIsSavedWithoutAnotherFrame) {
  const auto savedBy = [this](const std::function<void()>& hook) {
    AddSaver();
    RunFrames();
    hook();
    // A kill instead of an orderly restart, so the value can only have been saved by the hook
    // itself.
    KillAndRestart();
    return Preferences::Get<std::string>("hook");
  };
  EXPECT_EQ(savedBy([this] { TheEngine().SetPaused(true); }), "pause");
  EXPECT_EQ(savedBy([this] { TheEngine().SetFocused(false); }), "focus");
  EXPECT_EQ(savedBy([this] { TheEngine().Quit(); }), "quit");
}

TEST_P(PreferencesTest, AWipeKeepsOnlyWhatIsWrittenBeforeWritesAreRefused) {
  AddSaver();
  Preferences::Set("saved", 1);
  RunFrames();
  Preferences::Set("unsaved", 1);
  Preferences::DeleteAll();
  Preferences::Set("kept", 1);
  Preferences::RefuseWrites();
  // Refused, as is the "hook" entry that Saver writes when the restart quits the engine. The new
  // run accepts writes again.
  Preferences::Delete("kept");
  Restart();

  for (const char* key : {"saved", "unsaved", "hook"}) EXPECT_FALSE(Preferences::Has(key)) << key;
  EXPECT_TRUE(Preferences::Has("kept"));
  Preferences::Set("next run", 1);
  EXPECT_TRUE(Preferences::Has("next run"));
}

using PreferenceSavingTest = test_support::EngineTest;

TEST_F(PreferenceSavingTest, OnlyAFrameThatChangedSomethingSavesAndItSavesOnce) {
  Preferences::Set("a", 1);
  Preferences::Set("b", 2);
  RunFrames();
  // Writing the value already stored and deleting an absent key count as no change, so the save
  // count stays at 1.
  Preferences::Set("a", 1);
  Preferences::Delete("absent");
  RunFrames(3);
  EXPECT_EQ(_host.preferences.saveCount, 1);
}

TEST_F(PreferenceSavingTest, AFailedSaveIsReportedOnceAndTriedAgain) {
  _host.preferences.isFull = true;
  Preferences::Set("first", 1);
  // Five seconds of failing saves must yield one report, not one for each try.
  RunSeconds(5);
  Preferences::Set("second", 2);
  EXPECT_EQ(CountLogged("the disk is full"), 1);

  _host.preferences.isFull = false;
  RunSeconds(1.1);
  KillAndRestart();
  EXPECT_EQ(Preferences::Get<int>("first"), 1);
  EXPECT_EQ(Preferences::Get<int>("second"), 2);
}

}  // namespace
}  // namespace engine
