/*
 * Checks that one Herald at a time serves as the instance, that it is set up once, and that
 * reading it with none in the scene is reported.
 */
#include "foundation/core/singleton_behaviour.h"

#include "support/engine_test.h"

namespace foundation {

// Stands outside the unnamed namespace, as the last test expects the log to name it
// foundation::Herald.
class Herald final : public SingletonBehaviour<Herald> {
 public:
  int setUps = 0;

 private:
  void OnAwake() override { ++setUps; }
};

namespace {

using SingletonBehaviourTest = test_support::EngineTest;

TEST_F(SingletonBehaviourTest, SecondOneLosesItsObjectAndASuccessorIsBoundAfresh) {
  const Ref<Herald> first = Scene::Create("First").Add<Herald>();
  const Ref<SceneObject> second = Scene::Create("Second");
  // The second one is not set up, and its whole object goes once frames run, so the Ref turns
  // empty.
  EXPECT_EQ(second->Add<Herald>().setUps, 0);
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Herald::Instance(), first);
  EXPECT_EQ(first->setUps, 1);

  first->Object().Destroy();
  RunFrames();
  const Ref<Herald> third = Scene::Create("Third").Add<Herald>();
  EXPECT_EQ(Herald::Instance(), third);
  EXPECT_EQ(third->setUps, 1);
}

TEST_F(SingletonBehaviourTest, IsSetUpOnceWhenReadBeforeItWakes) {
  struct Reader final : Component {
    void Awake() override { seen = Herald::Instance()->setUps; }
    int seen = 0;
  };
  TheEngine().Start({.scenes = {[] {
                       // The Reader is created first and wakes before the Herald. Its read must
                       // set the Herald up, and the Herald's own waking must not do so again.
                       Scene::Create("Reader").Add<Reader>();
                       Scene::Create("Herald").Add<Herald>();
                     }}});
  EXPECT_EQ(Scene::Find<Reader>()->seen, 1);
  EXPECT_EQ(Herald::Instance()->setUps, 1);
}

TEST_F(SingletonBehaviourTest, AbsenceIsReportedOnEveryRead) {
  EXPECT_FALSE(Herald::Instance());
  EXPECT_FALSE(Herald::Instance());
  EXPECT_EQ(CountLogged("An instance of foundation::Herald is needed in the scene, but there is none."), 2);
}

}  // namespace
}  // namespace foundation
