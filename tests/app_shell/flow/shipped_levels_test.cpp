/*
 * Starts each level of the shipped list in turn, opens its battle and measures walls or labels
 * after half a second. The list is read once the game has started, so the loops begin with a count
 * of 1 and correct it in the first pass. Labels are compared as screen rectangles, got by
 * projecting the corners of their canvas parts through the camera.
 */
#include "app_shell/game_test.h"
#include "battle/areas/area_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "content/battle/kept_on_screen.h"
#include "content/levels/level_data.h"
#include "content/levels/level_templates.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game_data/facade/stat_helper.h"

namespace app_shell {
namespace {

using ShippedLevelsTest = GameTest;

TEST_F(ShippedLevelsTest, EveryLevelHasRoomForTheLargestRingsOnSale) {
  // Checked against the stats on sale below, so that adding an upgrade fails here until this
  // number follows.
  constexpr int kEveryUpgrade = 70;
  for (int level = 1, count = 1; level <= count; ++level) {
    SCOPED_TRACE(level);
    Preferences::Set("PlayerOutOfGameUpgradeLevel", kEveryUpgrade);
    StartAtMenu(level);
    count = static_cast<int>(content::LevelList().size());
    ASSERT_EQ(std::ssize(game_data::StatHelper::GetOutStats()), kEveryUpgrade);
    StartBattle();
    RunSeconds(0.5);
    for (const Ref<battle::ActorController>& side : battle::SessionController::Actors()) {
      for (const Ref<battle::CityWall>& wall : side->WallController()->Walls()) {
        EXPECT_NEAR(wall->Length() / 2, content::kLargestRingHalfExtent, 0.01f);
        EXPECT_TRUE(wall->IsInMap());
        EXPECT_FALSE(wall->InCombat());
      }
    }
    Restart();
  }
}

/// The screen rectangle around what a world canvas shows.
Rect OnScreen(const SceneObject& canvas) {
  const Camera& camera = *Camera::Main();
  // The box starts inside out, so the first corner sets both ends. A canvas with no children
  // leaves it that way.
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const SceneObject* part : canvas.Children()) {
    const Rect local = part->Get<RectTransform>()->LocalRect();
    // All four corners are projected, since a tilted canvas can have its extremes at any of them.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
      const Vec2 point(camera.WorldToScreenPoint(part->World().TransformPoint(Vec3(corner, 0))));
      box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
  }
  return box;
}

TEST_F(ShippedLevelsTest, NoLabelOfALevelsFirstViewIsCutByTheEdgeOfAnyShapeOfScreen) {
  for (int level = 1, count = 1; level <= count; ++level) {
    StartAtMenu(level);
    count = static_cast<int>(content::LevelList().size());
    StartBattle();
    RunSeconds(0.5);
    for (const PixelSize size :
         {PixelSize{540, 960}, PixelSize{450, 1050}, PixelSize{768, 1024}, PixelSize{411, 960}}) {
      _host.screen.size = size;
      RunFrames(2);
      const Rect screen{{}, {size.width, size.height}};
      for (const Ref<content::KeptOnScreen>& label : Scene::FindAll<content::KeptOnScreen>()) {
        const Rect shown = OnScreen(label->Object());
        // A label may be off the screen altogether, but not partly: one from x = 500 to 560 on a
        // screen 540 wide would be cut to 540 and differ from its own rectangle.
        const bool isWhollyOut = shown.Intersection(screen).IsEmpty();
        EXPECT_TRUE(isWhollyOut || shown.Intersection(screen) == shown)
            << "level " << level << " at " << size.width << "x" << size.height << ": "
            << label->Object().Parent()->Name();
      }
    }
    Restart();
  }
}

TEST_F(ShippedLevelsTest, AreaLabelsNeverRunIntoOneAnotherHoweverFarTheViewIsPulledBack) {
  constexpr float kLeastGap = 4;  // Pixels: two pills that touch read as one label.
  for (int level = 1, count = 1; level <= count; ++level) {
    _host.screen.size = {540, 960};
    StartAtMenu(level);
    count = static_cast<int>(content::LevelList().size());
    StartBattle();
    RunSeconds(0.5);
    // Pass 0 judges the first view, and the next two pull the view back once more each.
    for (int pinch = 0; pinch < 3; ++pinch) {
      if (pinch > 0) _finger.Pinch({270, 480}, 0.6f);
      RunFrames(2);
      const Rect screen{{}, {540, 960}};
      std::vector<Rect> shown;
      for (const Ref<content::KeptOnScreen>& label : Scene::FindAll<content::KeptOnScreen>()) {
        const Rect box = OnScreen(label->Object());
        if (label->Object().GetInParent<battle::AreaBehaviour>() && !box.Intersection(screen).IsEmpty()) {
          // Growing each box by 2 pixels a side turns a gap below 4 into an overlap: labels ending
          // at 100 and starting at 103 become 102 and 101.
          shown.push_back({box.min - kLeastGap / 2, box.max + kLeastGap / 2});
        }
      }
      for (size_t first = 0; first < shown.size(); ++first) {
        for (size_t second = first + 1; second < shown.size(); ++second) {
          EXPECT_TRUE(shown[first].Intersection(shown[second]).IsEmpty())
              << "level " << level << " after " << pinch << " pinches: labels " << first << " and " << second;
        }
      }
    }
    Restart();
  }
}

}  // namespace
}  // namespace app_shell
