/*
 * Exercises a pool that hands out copies of a template and takes them back for reuse. A copy is
 * spawned, recycled at once or after a delay, and then waits idle until a later spawn; the tests
 * follow it by reference and by the pool's counts. Pools are reached through static calls, while a
 * manager object in the scene carries the delayed work. Destruction shows only after a frame has
 * run, which is why many tests step the engine before they look at a reference.
 */
#include "foundation/pool/tal_object_pool_manager.h"

#include <array>

#include <sanitizer/allocator_interface.h>

#include "engine/scene/resources.h"
#include "engine/time/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using Pool = TalObjectPoolManager;

class Spark final : public Component {
 public:
  int enables = 0;
  int disables = 0;

 private:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public test_support::EngineTest {
 protected:
  static Ref<Template> AddTemplate(const std::string& path) {
    return Resources::AddTemplate(path, [](SceneObject& root) { root.Add<Spark>(); });
  }

  Action Counting() {
    // Bound to the engine's lifetime and not to a copy, so a completion that fails to come was
    // dropped by the pool and not by a dead owner.
    return {EngineLifetime(), [this] { ++_completions; }};
  }

  Ref<Template> _spark = AddTemplate("Spark");
  int _completions = 0;
};

TEST_F(ObjectPoolTest, ReusesTheOldestCopyAtItsNewPlace) {
  const Ref<Spark> first = Pool::Spawn<Spark>(_spark);
  EXPECT_EQ(Pool::CountPooled(_spark), 0);
  const Ref<Spark> second = Pool::Spawn<Spark>(_spark);
  // The order matters: second goes back first and so has waited longest, which makes it the copy
  // that the next spawn returns.
  Pool::Recycle(*second);
  Pool::Recycle(*first);
  // An idle copy is switched off without losing its own active flag.
  EXPECT_FALSE(first->IsActiveAndEnabled());
  EXPECT_TRUE(first->Object().IsActive());

  SceneObject& parent = Scene::Create("Parent", {10, 0, 0});
  // Place and rotation are given in world space: x = 1 under a parent at x = 10 becomes a local x
  // of -9, and a quarter turn about the up axis points forward along x.
  EXPECT_EQ(Pool::Spawn<Spark>(_spark, parent, {1, 2, 3}, AngleAxis(90, kUp)), second);
  EXPECT_TRUE(second->IsActiveAndEnabled());
  EXPECT_EQ(second->Object().LocalPosition(), Vec3(-9, 2, 3));
  EXPECT_NEAR(second->Object().Forward().x, 1, 1e-5);
  // The list of idle copies is passed in and appended to, so first, still idle, comes before the
  // spawned second.
  EXPECT_THAT(Pool::GetSpawned<Spark>(_spark, Pool::GetPooled<Spark>(_spark), true), ElementsAre(first, second));
}

TEST_F(ObjectPoolTest, AGivenListIsEmptiedFirstUnlessTheCopiesAreToBeAppended) {
  const Ref<SceneObject> used = Pool::Spawn(_spark);
  const Ref<SceneObject> idle = Pool::Spawn(_spark);
  Pool::Recycle(*idle);
  const Ref<SceneObject> other = Scene::Create("Other");
  EXPECT_THAT(Pool::GetPooled(_spark, {other}), ElementsAre(idle));
  EXPECT_THAT(Pool::GetPooled(_spark, {other}, true), ElementsAre(other, idle));
  EXPECT_THAT(Pool::GetSpawned(_spark, {other}), ElementsAre(used));
  EXPECT_THAT(Pool::GetSpawned(_spark, {other}, true), ElementsAre(other, used));
}

TEST_F(ObjectPoolTest, SecondRecycleDestroysTheCopyAndItIsNeverHandedOutAgain) {
  const Ref<SceneObject> copy = Pool::Spawn(_spark);
  Pool::Recycle(*copy);
  Pool::Recycle(*copy);
  // Spawned before any frame runs, while the doomed copy may still be there to be picked by
  // mistake.
  const Ref<SceneObject> next = Pool::Spawn(_spark);
  RunFrames();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(next);
}

TEST_F(ObjectPoolTest, BulkOperationsKeepToTheirTemplate) {
  const Ref<Template> smoke = AddTemplate("Smoke");
  const Ref<SceneObject> spark = Pool::Spawn(_spark);
  const Ref<SceneObject> puff = Pool::Spawn(smoke);
  Pool::DestroyAll(_spark);
  RunFrames();
  EXPECT_FALSE(spark);
  EXPECT_TRUE(Pool::IsSpawned(*puff));
  // Only the puff is left to come back; the destroyed spark must not be counted among the idle.
  Pool::RecycleAll();
  EXPECT_EQ(Pool::CountAllPooled(), 1);
}

TEST_F(ObjectPoolTest, ForgetsCopiesDestroyedInUseAndSkipsThoseDestroyedWithTheScene) {
  TheEngine().Start({.scenes = {[] {}}});
  Pool::CreatePool(_spark, 3);
  Pool::Spawn(_spark);
  Scene::LoadAsync(0);
  RunFrames(3);
  // The scene load destroyed the copy in use as well as the two idle ones. The pool forgets the
  // first, but goes on counting the idle two until a spawn reaches them, drops both and makes a
  // new copy. That is why the count falls from 2 to 0 in one spawn.
  EXPECT_EQ(Pool::CountSpawned(_spark), 0);
  Pool::RecycleAll();
  EXPECT_EQ(Pool::CountPooled(_spark), 2);
  EXPECT_TRUE(Pool::Spawn(_spark));
  EXPECT_EQ(Pool::CountPooled(_spark), 0);
}

TEST_F(ObjectPoolTest, FilledCopiesWaitBehindThoseThatCameBackAndAreToppedUpOnlyToTheCount) {
  const Ref<SceneObject> used = Pool::Spawn(_spark);
  Pool::Recycle(*used);
  // The count is a total and not an addition: one copy is idle already, so two are made, and the
  // later Fill with 2 makes none.
  Pool::Fill(_spark, 3);
  EXPECT_EQ(Pool::CountPooled(_spark), 3);
  Pool::Fill(_spark, 2);
  EXPECT_EQ(Pool::CountPooled(_spark), 3);

  // A spawn gets the copy that it would have got without the filling, and a made one only when none is idle.
  EXPECT_EQ(Pool::Spawn(_spark), used);
  const Ref<SceneObject> made = Pool::Spawn(_spark);
  EXPECT_NE(made, used);
  // A copy that comes back goes ahead of the filled one still waiting, so the next spawn returns
  // it.
  Pool::Recycle(*made);
  EXPECT_EQ(Pool::Spawn(_spark), made);
  EXPECT_EQ(Pool::CountPooled(_spark), 1);
  Pool::DestroyPooled(_spark);
  EXPECT_EQ(Pool::CountPooled(_spark), 0);
}

// Whether a template has a pool yet must not change how a copy begins: a battle's course would hang on it.
TEST_F(ObjectPoolTest, EveryNewCopyWakesOnceWhetherOrNotItsTemplateHadAPool) {
  const Ref<Spark> first = Pool::Spawn<Spark>(_spark);
  const Ref<Spark> second = Pool::Spawn<Spark>(_spark);
  const Ref<Template> smoke = AddTemplate("Smoke");
  // Gives the template a pool without any copies, so its first spawn still has to make one.
  Pool::Fill(smoke, 0);
  const Ref<Spark> pooledFirst = Pool::Spawn<Spark>(smoke);
  for (const Ref<Spark>& copy : {first, second, pooledFirst}) {
    EXPECT_EQ(copy->enables, 1);
    EXPECT_EQ(copy->disables, 0);
  }
}

TEST_F(ObjectPoolTest, FilledCopiesComeAndGoWithoutNewMemory) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  constexpr int kCopies = 4;
  const auto spawnAndRecycle = [](const Ref<Template>& prefab) {
    // A fixed array, since a growing list would allocate by itself and spoil the count.
    std::array<Ref<Spark>, kCopies> sparks;
    for (Ref<Spark>& spark : sparks) spark = Pool::Spawn<Spark>(prefab);
    for (const Ref<Spark>& spark : sparks) Pool::Recycle(*spark);
  };
  // As many of another kind first, for the engine's own lists to grow.
  spawnAndRecycle(AddTemplate("Smoke"));
  RunFrames();
  Pool::Fill(_spark, kCopies);
  const size_t before = test_support::AllocationCount();
  spawnAndRecycle(_spark);
  // The second round shows that copies which have been used and returned also come and go without
  // allocating.
  spawnAndRecycle(_spark);
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_EQ(Pool::CountPooled(_spark), kCopies);
}

// Only the sanitizer's allocator tells exactly how much is in use.
#if __has_feature(address_sanitizer)
TEST_F(ObjectPoolTest, CopiesDestroyedInUseLeaveNoMemoryBehind) {
  const auto bytesAfterManyCopies = [&] {
    for (int copy = 0; copy < 200; ++copy) {
      Pool::Spawn(_spark)->Destroy();
      RunFrames();
    }
    return __sanitizer_get_current_allocated_bytes();
  };
  // The first 200 copies let lists and caches reach their size. Anything kept for each copy would
  // then show up 200 times over in the second run.
  const size_t warm = bytesAfterManyCopies();
  EXPECT_LE(bytesAfterManyCopies(), warm);
}
#endif

TEST_F(ObjectPoolTest, DelayedRecycleTakesRealTimeAndRefusesASecond) {
  // Stops game time, so only a delay measured in real time can run out.
  Time::SetScale(0);
  const Ref<Spark> spark = Pool::Spawn<Spark>(_spark);
  Pool::Recycle(*spark, 0.5f, Counting());
  Pool::Recycle(*spark, 0.1f, Counting());
  // At 60 frames a second 0.5 s is 30 frames, and the recycle happens on the 31st. Had the second
  // call with 0.1 s been accepted, the copy would be gone long before.
  RunFrames(30);
  EXPECT_TRUE(Pool::IsSpawned(*spark));
  RunFrames();
  EXPECT_FALSE(Pool::IsSpawned(*spark));
  EXPECT_EQ(_completions, 1);
}

TEST_F(ObjectPoolTest, DelayedRecycleActsOnlyOnTheSpawnItWasMadeFor) {
  const Ref<Spark> destroyed = Pool::Spawn<Spark>(_spark);
  const Ref<Spark> reused = Pool::Spawn<Spark>(_spark);
  Pool::Recycle(*destroyed, 0.5f, Counting());
  Pool::Recycle(*reused, 0.5f, Counting());
  destroyed->Object().Destroy();
  Pool::Recycle(*reused);
  // The same copy is now on a new spawn, and the rest of the test makes sense only if it is. Its
  // first delay of 0.5 s must not end this spawn; only the new one of 2 s may.
  ASSERT_EQ(Pool::Spawn<Spark>(_spark), reused);
  Pool::Recycle(*reused, 2, Counting());

  RunSeconds(1);
  EXPECT_TRUE(Pool::IsSpawned(*reused));
  EXPECT_EQ(_completions, 0);
  // Brings the total to 2.1 s, past the second delay. The one completion belongs to it; neither of
  // the delays that lost their spawn reports anything.
  RunSeconds(1.1);
  EXPECT_FALSE(Pool::IsSpawned(*reused));
  EXPECT_EQ(_completions, 1);
}

TEST_F(ObjectPoolTest, DestroyingTheManagerDropsItsDelayedRecycles) {
  const Ref<Spark> spark = Pool::Spawn<Spark>(_spark);
  Pool::Recycle(*spark, 0.5f, Counting());
  Pool::Instance().Object().Destroy();
  RunSeconds(1);
  // The copy itself outlives the manager and stays in use.
  EXPECT_TRUE(spark->IsActiveAndEnabled());
  EXPECT_EQ(_completions, 0);
}

TEST_F(ObjectPoolTest, StartupPoolsAreFilledWhenTheirModeSays) {
  struct Case {
    StartupPoolModes mode;
    int onWaking;
    int afterAFrame;
  };
  for (const auto [mode, onWaking, afterAFrame] :
       {Case{StartupPoolModes::Awake, 2, 2}, Case{StartupPoolModes::Start, 0, 2},
        Case{StartupPoolModes::CallManually, 0, 0}}) {
    // Adding the component wakes it, so the Awake mode has filled its pool by the next line, while
    // Start waits for the first frame.
    Scene::Create("Pools").Add<Pool>({.startupPoolMode = mode, .startupPools = {{_spark, 2}}});
    EXPECT_EQ(Pool::CountPooled(_spark), onWaking);
    RunFrames();
    EXPECT_EQ(Pool::CountPooled(_spark), afterAFrame);
    // For pools that are filled already, the manual call must not add a second set, so the count
    // is 2 in each mode.
    Pool::CreateStartupPools();
    EXPECT_EQ(Pool::CountPooled(_spark), 2);
  }
}

}  // namespace
}  // namespace foundation
