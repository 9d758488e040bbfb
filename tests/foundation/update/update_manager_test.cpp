/*
 * Runs an update relay through whole engine frames and reads the order of its hook calls from a
 * string. Scribe components append one letter for each call to notes that they share, so the order
 * between components shows as well as the order between hooks. The relay enters the scene before
 * the scribes, and NextFrameNotes empties the notes before it runs one frame.
 */
#include "foundation/update/update_manager.h"

#include "engine/time/time.h"
#include "foundation/update/base_game_behaviour.h"
#include "foundation/update/game_engine_utility.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

/// Writes its name for an update, "f" and "l" for the other two hooks.
class Scribe final : public BaseGameBehaviour {
 public:
  Scribe(std::string& notes, char name) : _notes(notes), _name(name) {}

 private:
  void OnUpdate() override { _notes += _name; }
  void OnFixedUpdate() override { _notes += 'f'; }
  void OnLateUpdate() override { _notes += 'l'; }

  std::string& _notes;
  char _name;
};

class UpdateManagerTest : public test_support::EngineTest {
 protected:
  UpdateManagerTest() { Scene::Create("Updates").Add<UpdateManager>(); }

  Scribe& AddScribe(char name) { return Scene::Create("Scribe").Add<Scribe>(_notes, name); }

  std::string NextFrameNotes() {
    _notes.clear();
    RunFrames();
    return _notes;
  }

  std::string _notes;
};

// At scale 1 the first frame takes no physics step, so no "l" appears. At scale 3 the next frame
// takes three, all before the updates.
TEST_F(UpdateManagerTest, FixedHookRunsOnceAfterTheUpdatesAndLateHookOnEachPhysicsStep) {
  AddScribe('A');
  EXPECT_EQ(NextFrameNotes(), "Af");
  Time::SetScale(3);
  EXPECT_EQ(NextFrameNotes(), "lllAf");
}

TEST_F(UpdateManagerTest, ReEnabledComponentMovesToTheEnd) {
  // Scale 0 keeps physics steps, and with them the late hook, out of the notes.
  Time::SetScale(0);
  Scribe& first = AddScribe('A');
  AddScribe('B');
  first.SetComponentEnabled(false);
  EXPECT_EQ(NextFrameNotes(), "Bf");
  first.SetComponentEnabled(true);
  EXPECT_EQ(NextFrameNotes(), "BAff");
}

TEST_F(UpdateManagerTest, HooksThatAreNotOverriddenLeaveTheRelayForGood) {
  struct Walker final : BaseGameBehaviour {
    void OnUpdate() override { ++updates; }
    int updates = 0;
  };
  auto& walker = Scene::Create("Walker").Add<Walker>();
  RunFrames(2);
  // Switching the object off and on must not bring back the two hooks that Walker leaves to its
  // base class.
  walker.Object().SetActive(false);
  walker.Object().SetActive(true);
  EXPECT_TRUE(UpdateManager::FixedUpdateEvent().IsEmpty());
  EXPECT_TRUE(UpdateManager::LateUpdateEvent().IsEmpty());
  RunFrames();
  EXPECT_EQ(walker.updates, 3);
}

TEST_F(UpdateManagerTest, SwitchStopsEveryChannelAndTheTurnCounterWraps) {
  AddScribe('A');
  int turns = 0;
  UpdateManager::TurnUpdateEvent().Add(EngineLifetime(), [&turns] { ++turns; });
  UpdateManager::Disable();
  UpdateManager::TriggerTurnUpdate();
  RunFrames(3);
  EXPECT_EQ(_notes, "");

  UpdateManager::Enable();
  for (int turn = 0; turn < 10001; ++turn) UpdateManager::TriggerTurnUpdate();
  // The trigger sent while disabled is dropped, not kept for later: only those sent after Enable
  // are counted.
  EXPECT_EQ(turns, 10001);
  EXPECT_EQ(UpdateManager::TurnCounter(), 1);
}

TEST_F(UpdateManagerTest, FrameClockFollowsScaledTime) {
  Scene::Create("Clock").Add<GameEngineUtility>();
  Time::SetScale(2);
  RunFrames(30);
  // 30 frames of 1/60 second at double speed make 1 second, while the frame count ignores the
  // scale.
  EXPECT_FLOAT_EQ(GameEngineUtility::DeltaTime(), 2.0f / 60);
  EXPECT_FLOAT_EQ(GameEngineUtility::CTime(), 1);
  EXPECT_EQ(GameEngineUtility::FrameCount(), 30);
}

}  // namespace
}  // namespace foundation
