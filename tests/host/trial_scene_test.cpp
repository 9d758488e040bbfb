/*
 * Renders the trial battlefield off the screen, to check that draw calls stay level as the crowd
 * grows and to save pictures from two views.
 */
#include "host/trial/trial_scene.h"

#include "engine/render/camera.h"
#include "host/offscreen_display.h"
#include "host/trial/trial_hud.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace host {
namespace {

using TrialSceneTest = test_support::EngineTest;

TEST_F(TrialSceneTest, DrawCallsDoNotGrowWithTheCrowd) {
  _host.screen.size = {135, 240};
  OffscreenDisplay display;
  _host.display.Attach(&display);
  std::vector<int> calls;
  for (const int soldiersPerSide : {1, 300}) {
    // Without a fresh start the second count would include the first battlefield. One soldier a
    // side means a single pusher, while 300 adds joggers too, so the equal counts span both clips.
    Restart();
    trial::BuildBattlefield(soldiersPerSide);
    RunSeconds(0.1);
    calls.push_back(display.DrawCalls());
  }
  EXPECT_GT(calls[0], 0);
  EXPECT_EQ(calls[1], calls[0]);
}

TEST_F(TrialSceneTest, IsDrawnFromAboveAndFromTheGroundWithoutAFault) {
  _host.screen.size = {720, 1280};
  trial::BuildBattlefield(30);
  trial::BuildHud();
  RunSeconds(1);
  test_support::SavePicture("trial_battle");

  Camera::Main()->Object().SetLocal({{-11, 12, -19}, FromEuler({17, 28, 0})});
  test_support::SavePicture("trial_horizon");
}

}  // namespace
}  // namespace host
