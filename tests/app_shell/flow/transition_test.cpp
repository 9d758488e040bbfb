/*
 * Checks the crossfade cover, which fades in, calls back and fades out again, and the loader that
 * shows a screen while a scene is on its way. The crossfade tests record callbacks as letters in
 * one string, which shows their order as well as their number.
 */
#include <string>

#include "app_shell/flow/crossfade_behaviour.h"
#include "app_shell/flow/scene_loader.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace app_shell {
namespace {

class CrossfadeTest : public test_support::EngineTest {
 protected:
  // AddCover has to run before Instance is asked for, which holds as long as _image is declared
  // before _fade.
  CrossfadeTest() : _image(AddCover()), _fade(CrossfadeBehaviour::Instance()) {}

  static Image& AddCover() {
    SceneObject& cover = Scene::Create("Cover");
    cover.Add<Canvas>();
    Image& image = cover.Add<Image>({.color = {0, 0, 1, 0.8f}});
    cover.Add<CrossfadeBehaviour>({.crossfadeIn = 1, .crossfadeOut = 0.5f});
    return image;
  }

  Action Note(char letter) {
    return {EngineLifetime(), [this, letter] { _calls += letter; }};
  }

  Ref<Image> _image;
  Ref<CrossfadeBehaviour> _fade;
  std::string _calls;
};

TEST_F(CrossfadeTest, CoversAndClearsEvenInAFrozenGame) {
  Time::SetScale(0);
  EXPECT_FALSE(_image->Object().IsActive());
  _fade->BeginTransition(Note('c'));
  RunSeconds(0.5);
  // Halfway through the 1-second fade the alpha is half of the cover's own 0.8, not of 1.
  EXPECT_NEAR(_image->GetColor().a, 0.4f, 0.02f);
  EXPECT_EQ(_calls, "");
  RunSeconds(0.55);
  EXPECT_EQ(_calls, "c");

  _fade->EndTransition();
  RunSeconds(0.35);
  EXPECT_TRUE(_image->Object().IsActive());
  RunSeconds(0.1);
  EXPECT_FALSE(_image->Object().IsActive());
}

TEST_F(CrossfadeTest, AnInterruptedFadeIsCompletedFirst) {
  _fade->BeginTransition(Note('a'));
  RunFrames(5);
  _fade->EndTransition(Note('b'));
  EXPECT_EQ(_calls, "a");
  EXPECT_EQ(_image->GetColor().a, 0.8f);

  RunFrames(5);
  // This callback starts a fade-out of its own. When the next transition cuts in, it has to finish
  // this fade and then the one its callback began, which puts c before d.
  _fade->BeginTransition({EngineLifetime(), [this] { _fade->EndTransition(Note('c')); }});
  EXPECT_EQ(_calls, "ab");
  EXPECT_EQ(_image->GetColor().a, 0);

  RunFrames(5);
  _fade->BeginTransition(Note('d'));
  RunSeconds(1.1);
  EXPECT_EQ(_calls, "abcd");
  EXPECT_TRUE(_image->Object().IsActive());
}

TEST_F(CrossfadeTest, ASecondOneDestroysItself) {
  const Ref<Image> second = AddCover();
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(CrossfadeBehaviour::Instance(), _fade);
}

using SceneLoaderTest = test_support::EngineTest;

TEST_F(SceneLoaderTest, ShowsItsScreenUntilTheSceneIsReadyAndThenLetsItIn) {
  int builds = 0;
  TheEngine().Start({.scenes = {[&] { ++builds; }}});
  SceneObject& loader = Scene::Create("Loader");
  // The loader must outlive the scene it replaces, or it could not hide its screen afterwards.
  loader.SetPersistent();
  SceneObject& screen = AddElement(loader, "Screen");
  screen.SetActive(false);
  loader.Add<SceneLoader>({.loadingScreen = screen, .progressBar = screen.Add<Image>()});

  ASSERT_TRUE(RunUntil([&] { return screen.IsActive(); }));
  // The start builds the scene once and the loader builds it again, so one build means that the
  // load is still to come.
  EXPECT_EQ(builds, 1);
  ASSERT_TRUE(RunUntil([&] { return builds == 2; }));
  EXPECT_FALSE(screen.IsActive());
  EXPECT_EQ(CountLogged("Loaded in"), 1);
}

}  // namespace
}  // namespace app_shell
