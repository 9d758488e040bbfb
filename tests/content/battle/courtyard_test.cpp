/*
 * Checks that the colours of the land around a castle can be told apart on every ground the game's
 * levels use. Each side's colour and the shades of the ground give a light and a dark tile, which
 * are then compared by colour difference. The data assets have to be registered before any colour
 * is looked up, which the fixture's constructor does.
 */
#include "content/battle/courtyard.h"

#include <string>
#include <vector>

#include "app_shell/flow/in_game_controller.h"
#include "content/battle/theme.h"
#include "content/levels/level_templates.h"
#include "content/tutorial/tutorial_data.h"
#include "game_data/models/data_assets.h"
#include "support/engine_test.h"

namespace content {
namespace {

using battle::EnvironmentTypes;
using game_data::DataAssets;

class CourtyardTest : public test_support::EngineTest {
 protected:
  CourtyardTest() { DataAssets::Register(); }

  static std::vector<Color> Ground(EnvironmentTypes type) { return FieldShades(ThemeOf(type)); }
};

TEST_F(CourtyardTest, EverySidesLandStandsOutFromTheGroundOfItsLevelAndItsFiguresFromTheLand) {
  std::vector<std::pair<std::string, LevelData>> levels;
  for (const std::string& name : LevelList()) levels.emplace_back("level " + name, LoadLevel(name));
  // The tutorial's level is loaded in another way than the listed ones, so it is added by hand.
  levels.emplace_back("the tutorial", LoadTutorial(app_shell::InGameController::kTutorialLevel).level);
  for (const auto& [name, level] : levels) {
    const std::vector<Color> ground = Ground(level.environment);
    for (const SideData& side : level.sides) {
      const Tiles tiles = TilesOf(side.color.color, ground);
      const std::string who = name + ", the side of " + side.king.name;
      // The light tile must differ from each shade of the ground, not just from their average.
      for (const Color shade : ground) EXPECT_GE(ColorDifference(tiles.light, shade), 25) << who;
      EXPECT_GE(ColorDifference(tiles.dark, side.color.color), 15) << who;
      EXPECT_GE(ColorDifference(tiles.light, tiles.dark), 5) << who;
    }
  }
}

TEST_F(CourtyardTest, OnlyAGroundThatWouldSwallowTheLandDeepensItsTiles) {
  // Black is so far from the tiles that it leaves them undeepened, which gives a baseline to
  // compare with.
  const std::vector<Color> farFromAnyTile = {kBlack};
  for (const Color color : DataAssets::NamesAndColors()->GetColors()) {
    EXPECT_EQ(TilesOf(color, Ground(EnvironmentTypes::Grass)), TilesOf(color, farFromAnyTile));
  }
  const Color blue = DataAssets::SideColor("Blue")->color;
  // On snow the light tile of blue would be lost, so it must move by more than 10 from the
  // baseline.
  const Tiles onSnow = TilesOf(blue, Ground(EnvironmentTypes::Snow));
  EXPECT_GT(ColorDifference(TilesOf(blue, farFromAnyTile).light, onSnow.light), 10);
}

}  // namespace
}  // namespace content
