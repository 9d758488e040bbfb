/*
 * Exercises the life of scene objects and components by having probes write each hook they receive
 * into a shared journal, which the tests read back as one string. A test builds objects, runs
 * frames and compares the order of the notes; a probe can also carry functions that act from
 * within a hook. Reading the journal empties it, so each expectation covers just what happened
 * since the last reading. Further tests cover references, searches, poses, templates, scene
 * loading, pausing and quitting.
 */
#include "engine/scene/scene.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Lives in the engine's class-level state, so a restart empties it along with the scene.
struct Journal {
  std::string text;
};

/// What the probes have noted since the last call.
std::string TakeJournal() { return std::exchange(ClassState<Journal>().text, {}); }

// Is no component itself, so references and searches by this type show that an interface is enough
// to find a component.
struct Named {
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
};

/// Notes each of its hooks, and does what the test asks in it.
class Probe final : public Component, public Named {
 public:
  struct Fields {
    // Keyed by the names that the hooks pass to Note. A function under any other key is never
    // called, but is still destroyed with the probe.
    std::map<std::string, std::function<void(Probe&)>> on;
  };

  explicit Probe(Fields fields) : _fields(std::move(fields)) {}

  std::string Label() const override { return Object().Name(); }

  using Component::PauseHook;
  using Component::ResumeHook;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  void Note(const std::string& hook) {
    // The note is written before the function runs, so it stands even if that function throws or
    // destroys the object.
    ClassState<Journal>().text += Label() + ":" + hook + " ";
    if (_fields.on.contains(hook)) _fields.on[hook](*this);
  }

  Fields _fields;
};

/// Counts what it hears of its object's moves.
class PoseListener final : public Component {
 public:
  int heard = 0;

 private:
  // Asks for news of the pose as soon as the component is attached.
  void OnAttached() override { WatchPose(); }
  void OnPoseChanged() override { ++heard; }
};

/// Calls the function when its last copy is destroyed.
std::shared_ptr<void> AtDestruction(std::function<void()> function) {
  // A shared pointer made from null and a deleter still owns something: the deleter runs once,
  // when the last copy goes. Copies matter here, because a std::function must be able to copy what
  // its lambda captures.
  return {nullptr, [function](void*) { function(); }};
}

// The parameter lives in the coroutine's frame, and the long wait keeps it there until the routine
// itself is destroyed.
Routine Hold([[maybe_unused]] std::shared_ptr<void> held) { co_await Seconds(1000); }

using SceneTest = test_support::EngineTest;

TEST_F(SceneTest, AComponentLivesThroughItsHooksInOrder) {
  SceneObject& parent = Scene::Create("parent");
  // Under an inactive parent the probe is not even woken, so the frame leaves no note.
  parent.SetActive(false);
  const Ref<Probe> probe = parent.AddChild("a").Add<Probe>();
  RunFrames();
  EXPECT_EQ(TakeJournal(), "");

  parent.SetActive(true);
  EXPECT_EQ(TakeJournal(), "a:awake a:enable ");
  RunFrames();
  EXPECT_EQ(TakeJournal(), "a:start a:update ");

  probe->SetComponentEnabled(false);
  RunFrames();
  probe->SetComponentEnabled(true);
  // Destruction waits for the end of the next frame: the reference still holds here, and the probe
  // gets one more update before it is disabled and destroyed.
  parent.Destroy();
  EXPECT_TRUE(probe);
  RunFrames();
  EXPECT_EQ(TakeJournal(), "a:disable a:enable a:update a:disable a:destroy ");
  EXPECT_FALSE(probe);
  // An emptied reference throws when it is used, rather than reaching into freed memory.
  EXPECT_THROW(probe->Label(), EmptyRefError);
  EXPECT_EQ(TheEngine().TakeCensus(), Census());
}

TEST_F(SceneTest, DestroyingAsMuchAsBeforeNeedsNoNewMemory) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  class Plain final : public Component {};
  std::vector<Ref<SceneObject>> trees;
  size_t allocations = 0;
  // The first round may allocate as it likes and its count is overwritten; only the second round's
  // is checked.
  for (int round = 0; round < 2; ++round) {
    for (int tree = 0; tree < 3; ++tree) {
      SceneObject& root = trees.emplace_back(Scene::Create("root")).operator*();
      root.Add<Plain>();
      root.AddChild("leaf").Add<Plain>();
    }
    RunFrames();
    for (const Ref<SceneObject>& tree : trees) tree->Destroy();
    // Counting starts after the Destroy calls, so it covers just the frame that carries them out.
    const size_t before = test_support::AllocationCount();
    RunFrames();
    allocations = test_support::AllocationCount() - before;
    trees.clear();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(TheEngine().TakeCensus().objects, 0);
}

TEST_F(SceneTest, StartUpWakesTheWholeSceneBeforeAnythingStarts) {
  const auto note = [](const char* text) { return [text] { ClassState<Journal>().text += text; }; };
  // Runs in the first object's awake, when the second has not been woken, yet the search must
  // already find both.
  const auto findsTheSleeper = [](Probe&) { EXPECT_EQ(Scene::FindAll<Probe>().size(), 2U); };
  TheEngine().Start({
      .onLoad = note("load "),
      .scenes = {[&] {
        Scene::Create("a").Add<Probe>({.on = {{"awake", findsTheSleeper}}});
        Scene::Create("b").Add<Probe>();
        note("built ")();
      }},
      .onAwake = note("woken "),
  });
  // The scene is built completely before its first awake, and onAwake falls between the last
  // enable and the first start.
  EXPECT_EQ(TakeJournal(), "load built a:awake a:enable b:awake b:enable woken a:start b:start ");
}

TEST_F(SceneTest, HooksMayDeactivateDestroyAndThrowWithoutHarmingTheFrame) {
  Ref<SceneObject> victim;
  // Does three things in the middle of an update: switches off an object whose turn is still to
  // come, destroys its own, and throws.
  const auto wreck = [&](Probe& self) {
    victim->SetActive(false);
    self.Object().Destroy();
    throw std::runtime_error("broken");
  };
  // Switches itself off while waking, so it gets neither enable nor start.
  Scene::Create("shy").Add<Probe>({.on = {{"awake", [](Probe& self) { self.Object().SetActive(false); }}}});
  Scene::Create("a").Add<Probe>({.on = {{"update", wreck}, {"destroy", [&](Probe&) { victim->Destroy(); }}}});
  victim = Scene::Create("b").Add<Probe>().Object();
  Scene::Create("c").Add<Probe>();
  EXPECT_THAT(TakeJournal(), testing::StartsWith("shy:awake a:awake"));

  RunFrames();
  // b has started but is disabled before its update, while c still gets its own. b is destroyed
  // from within a's destroy hook and yet goes in the same frame.
  EXPECT_EQ(TakeJournal(), "a:start b:start c:start a:update b:disable c:update a:disable a:destroy b:destroy ");
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_FALSE(victim);
}

TEST_F(SceneTest, HooksStayInOrderWhenOneSwitchesItsOwnObject) {
  // The probe counts as enabled already, so this call must not bring on its enable hook early:
  // "awoken" has to stand before "a:enable".
  const auto switchOn = [](Probe& self) {
    self.SetComponentEnabled(true);
    ClassState<Journal>().text += "awoken ";
  };
  SceneObject& stubborn = Scene::Create("a");
  stubborn.Add<Probe>({.on = {{"awake", switchOn}, {"disable", [](Probe& self) { self.Object().SetActive(true); }}}});
  stubborn.AddChild("b").Add<Probe>();
  EXPECT_EQ(TakeJournal(), "a:awake awoken a:enable b:awake b:enable ");

  // a switches itself on again from its own disable hook, before b has been told of anything. b
  // must still hear both changes, in order.
  stubborn.SetActive(false);
  EXPECT_EQ(TakeJournal(), "a:disable a:enable b:disable b:enable ") << "b has lost its routines, and must know";
}

TEST_F(SceneTest, APausedHookIsPassedOverInItsPlaceUntilResumedOrDisabled) {
  // The flag is kept in the lambda, so only the first update pauses the hook and later ones run
  // through.
  const auto pauseOnce = [paused = false](Probe& self) mutable {
    if (!std::exchange(paused, true)) self.PauseHook(FrameHook::Update);
  };
  Scene::Create("a").Add<Probe>();
  const Ref<Probe> b = Scene::Create("b").Add<Probe>({.on = {{"update", pauseOnce}}});
  Scene::Create("c").Add<Probe>();
  RunFrames();
  // Drops the notes of the first frame, in which b starts, updates and pauses itself.
  TakeJournal();

  RunFrames();
  b->ResumeHook(FrameHook::Update);
  RunFrames();
  // Once resumed, b is back between a and c, as the pause kept its place.
  EXPECT_EQ(TakeJournal(), "a:update c:update a:update b:update c:update ");

  b->PauseHook(FrameHook::Update);
  RunFrames();
  // Disabling lifts the pause but gives up the place, so b now updates after c.
  b->SetComponentEnabled(false);
  b->SetComponentEnabled(true);
  RunFrames();
  EXPECT_EQ(TakeJournal(), "a:update c:update b:disable b:enable a:update c:update b:update ");
}

TEST_F(SceneTest, AnObjectThatALastHookMovesIntoADyingTreeGetsItsOwn) {
  SceneObject& first = Scene::Create("first");
  SceneObject& adopted = Scene::Create("adopted").Add<Probe>().Object();
  SceneObject& second = Scene::Create("second");
  // By the time this hook runs, the tree under first is already being destroyed. The object moved
  // there must still get its disable and destroy hooks.
  second.Add<Probe>({.on = {{"destroy", [&](Probe&) { adopted.SetParent(first); }}}});
  first.Destroy();
  second.Destroy();
  RunFrames();
  EXPECT_THAT(TakeJournal(), testing::EndsWith("second:destroy adopted:disable adopted:destroy "));
}

TEST_F(SceneTest, DestructorsMayMakeObjectsAndARoutinesLocalsMayUseItsComponent) {
  std::string label;
  // The function under "never" exists only for what it holds: when the probe's fields are
  // destroyed, their last copy creates a new object in the midst of the clean-up.
  Probe& probe = Scene::Create("a").Add<Probe>(
      {.on = {{"never", [held = AtDestruction([] { Scene::Create("heir"); })](Probe&) {}}}});
  // The routine's local calls Label, which needs the probe and its object, so routines have to be
  // destroyed before the component they belong to.
  probe.StartRoutine(Hold(AtDestruction([&] { label = probe.Label(); })));
  probe.Object().Destroy();
  RunFrames();
  EXPECT_EQ(label, "a");
  // Only the heir is left, and it outlives the frame that destroyed its maker.
  ASSERT_EQ(TheEngine().TakeCensus().objects, 1U);
  EXPECT_EQ(Scene::Roots().front()->Name(), "heir");
}

TEST_F(SceneTest, AnObjectThatIsMadeWhileTheEngineEndsIsDestroyedInOrder) {
  bool isDestroyed = false;
  const auto makeObject = [&] {
    Scene::Create("late").Add<Probe>({.on = {{"destroy", [&](Probe&) { isDestroyed = true; }}}});
  };
  // The delay never elapses. Restart drops the callback, whose destruction makes an object while
  // the old engine is ending, and that object must still get its destroy hook.
  tween::Delay(EngineLifetime(), 1000, [held = AtDestruction(makeObject)] {});
  Restart();
  EXPECT_TRUE(isDestroyed);
}

TEST_F(SceneTest, ARefStaysEmptyWhenItsSlotIsReusedAndInTheNextEngine) {
  const Ref<Named> first = Scene::Create("first").Add<Probe>();
  first.As<Probe>()->Object().Destroy();
  RunFrames();
  // May take over the place that the first object has left; the old reference must not come to
  // life with it.
  const Ref<Named> second = Scene::Create("second").Add<Probe>();
  EXPECT_FALSE(first);
  EXPECT_EQ(second->Label(), "second");

  const Lifetime oldEngine = EngineLifetime();
  Restart();
  Scene::Create("third").Add<Probe>();
  EXPECT_FALSE(second);
  EXPECT_FALSE(oldEngine.IsAlive());
  // The notes of first and second were never taken, so they would show up here if the journal
  // outlived its engine.
  EXPECT_EQ(TakeJournal(), "third:awake third:enable ") << "class-level state starts afresh";
}

TEST_F(SceneTest, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
  // The children stand in the order hidden, branch, late, and deep lies below branch. Depth first,
  // deep therefore comes before late.
  SceneObject& root = Scene::Create("root");
  SceneObject& hidden = root.AddChild("hidden");
  hidden.Add<Probe>();
  hidden.SetActive(false);
  SceneObject& deep = root.AddChild("branch").AddChild("deep");
  deep.Add<Probe>();
  root.AddChild("late").Add<Probe>();

  EXPECT_EQ(root.GetInChildren<Named>()->Label(), "deep");
  EXPECT_EQ(root.GetInChildren<Named>(Inactive::Include)->Label(), "hidden");
  EXPECT_EQ(root.GetAllInChildren<Probe>().size(), 2U);
  EXPECT_EQ(deep.AddChild("leaf").GetInParent<Named>()->Label(), "deep");
  EXPECT_EQ(root.FindChild("branch/deep"), &deep);

  // Moving late to the front of its siblings also moves it ahead in the search.
  root.FindChild("late")->SetSiblingIndex(0);
  EXPECT_EQ(Scene::Find<Named>()->Label(), "late");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
  const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
  SceneObject& parent = Scene::Create("parent");
  // The child's local (0, 0, 1) is doubled to 2, turned from forward to right, and added to 10,
  // which gives (12, 0, 0).
  parent.SetLocal({.position = {10, 0, 0}, .rotation = AngleAxis(90, kUp), .scale = Vec3(2)});
  SceneObject& child = Scene::Create("child", {0, 0, 1});

  child.SetParent(parent, Keep::Local);
  EXPECT_PRED2(isNear, child.Position(), Vec3(12, 0, 0));
  EXPECT_PRED2(isNear, child.Forward(), kRight);

  parent.SetPosition({0, 5, 0});
  // Without a parent the local pose equals the world pose, so the child takes over the position
  // (2, 5, 0) and the doubled scale.
  child.SetParent(nullptr);
  EXPECT_PRED2(isNear, child.LocalPosition(), Vec3(2, 5, 0));
  EXPECT_PRED2(isNear, child.LocalScale(), Vec3(2));

  child.SetParent(parent);
  EXPECT_PRED2(isNear, child.LocalPosition(), Vec3(0, 0, 1));
  // A parent cannot be put below its own child, as that would close a ring.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);

  child.SetRotation(FromEuler({55, 200, 10}));
  EXPECT_PRED2(isNear, ToEuler(child.Rotation()), Vec3(55, 200, 10));
  // Straight down is the awkward direction, since it runs along the up axis and leaves no sideways
  // axis to derive from the two.
  child.LookAt(child.Position() - kUp);
  EXPECT_PRED2(isNear, child.Forward(), -kUp);
}

TEST_F(SceneTest, AComponentsMoveOfItsObjectIsNewsToAllButItAndToWhatMovesTheObjectNext) {
  SceneObject& cart = Scene::Create("cart", {10, 0, 0});
  cart.SetLocalScale(Vec3(2));
  SceneObject& crate = cart.AddChild("crate", {1, 0, 0});
  const PoseListener& mover = crate.Add<PoseListener>();
  const PoseListener& other = crate.Add<PoseListener>();
  EXPECT_EQ(crate.Position(), Vec3(12, 0, 0));

  // The mover passes itself along and is left out of the news. In the cart's space the new place
  // is (14 - 10) / 2 = 2.
  crate.SetPosition({14, 0, 0}, mover);
  EXPECT_EQ(crate.LocalPosition(), Vec3(2, 0, 0));
  EXPECT_EQ(crate.Position(), Vec3(14, 0, 0));
  EXPECT_EQ(mover.heard, 0);
  EXPECT_EQ(other.heard, 1);

  // This move comes from the parent, and the crate follows to 0 + 2 * 2 = 4.
  cart.SetPosition({0, 0, 0});
  EXPECT_EQ(crate.Position(), Vec3(4, 0, 0));
  EXPECT_EQ(other.heard, 2);

  // Under a parent that only moves things.
  cart.SetLocalScale(Vec3(1));
  cart.SetPosition({5, 0, 0});
  EXPECT_EQ(crate.Position(), Vec3(7, 0, 0));
  // The counts are read afresh, so the checks below do not depend on how often the changes to the
  // cart were heard.
  const int moverHeard = mover.heard;
  const int otherHeard = other.heard;
  crate.SetPosition({9, 1, 0}, mover);
  EXPECT_EQ(crate.LocalPosition(), Vec3(4, 1, 0));
  EXPECT_EQ(crate.Position(), Vec3(9, 1, 0));
  EXPECT_EQ(mover.heard, moverHeard);
  EXPECT_EQ(other.heard, otherHeard + 1);

  // The other may move it too, to the news of the first.
  crate.SetPosition({3, 1, 0}, other);
  EXPECT_EQ(mover.heard, moverHeard + 1);
  EXPECT_EQ(other.heard, otherHeard + 1);
}

TEST_F(SceneTest, ATemplateWakesWholeAndItsPrototypeNever) {
  Resources::AddTemplate("Units/unit", [](SceneObject& root) {
    // The child is added only after the probe, so this check holds only if waking waits until the
    // whole template is built.
    root.Add<Probe>({.on = {{"awake", [](Probe& self) { EXPECT_TRUE(self.Object().FindChild("model")); }}}});
    root.AddChild("model");
  });
  const Ref<Template> unit = Resources::LoadTemplate("Units/unit");
  EXPECT_TRUE(unit->Prototype().Get<Probe>());
  // The prototype stays out of searches, even of those that include inactive objects.
  EXPECT_TRUE(Scene::FindAll<Probe>(Inactive::Include).empty());
  EXPECT_EQ(TakeJournal(), "");

  unit->Instantiate();
  EXPECT_EQ(TakeJournal(), "unit:awake unit:enable ");
  EXPECT_FALSE(Resources::LoadTemplate("Units/none"));
}

TEST_F(SceneTest, ATemplateThatFailsToBuildLeavesNothingBehind) {
  // Constructing the template does not run the function yet; the exception comes out of
  // Instantiate.
  const Template broken("broken", [](SceneObject& root) {
    root.AddChild("half").Add<Probe>();
    throw std::runtime_error("bad file");
  });
  EXPECT_THROW(broken.Instantiate(), std::runtime_error);
  RunFrames();
  // The probe was attached before the failure but never woken, so it has nothing to note.
  EXPECT_EQ(TakeJournal(), "");
  EXPECT_EQ(TheEngine().TakeCensus().objects, 0U);
}

TEST_F(SceneTest, ASceneLoadWaitsForItsActivationAndSparesPersistentObjects) {
  TheEngine().Start({.scenes = {[] { Scene::Create("old"); }, [] { Scene::Create("new"); }}});
  Scene::Create("kept").SetPersistent();
  const auto load = Scene::LoadAsync(1);
  // Must be set before the first frame, or the load could go on to activate the scene.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_EQ(Scene::Roots().front()->Name(), "old");

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  ASSERT_EQ(Scene::Roots().size(), 2U);
  // The persistent object survives the change and stands ahead of what the new scene creates.
  EXPECT_EQ(Scene::Roots()[0]->Name() + Scene::Roots()[1]->Name(), "keptnew");
}

TEST_F(SceneTest, NoFrameRunsWhilePausedOrAfterTheQuit) {
  Scene::Create("a").Add<Probe>();
  RunFrames();
  TakeJournal();

  TheEngine().SetPaused(true);
  RunFrames(3);
  TheEngine().SetPaused(false);
  RunFrames();
  TheEngine().Quit();
  // A second call must not send the quit hook again.
  TheEngine().Quit();
  RunFrames();
  // The single update belongs to the frame after the resume: three paused frames and the one after
  // the quit add none.
  EXPECT_EQ(TakeJournal(), "a:pause a:resume a:update a:quit ");
}

}  // namespace
}  // namespace engine
