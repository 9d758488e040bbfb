/*
 * Reads one small level from JSON text and checks both outcomes: the good text gives the expected
 * data, and a text with one wrong piece throws an AssetError that names the file and the field.
 * The bad texts are made by swapping a single piece of the good one, so that piece alone can be
 * the cause of the refusal.
 */
#include "content/levels/level_data.h"

#include <string>

#include "engine/storage/data_files.h"
#include "game_data/models/data_assets.h"
#include "support/engine_test.h"

namespace content {
namespace {

using LevelDataTest = test_support::EngineTest;

constexpr std::string_view kGood = R"({
  "environment": "Snow", "map": {"width": 80, "length": 100, "height": 40},
  "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, -18]},
            {"id": 1, "king": "Bjorn", "color": "Red", "position": [0, 18]}]})";

TEST_F(LevelDataTest, AMistakeIsRefusedWithTheFileAndTheField) {
  game_data::DataAssets::Register();
  // A position lies on the ground: [0, 18] becomes x 0 and z 18, with y at 0.
  EXPECT_EQ(ReadAssetText("7.json", kGood, ReadLevel).sides.at(1).position, Vec3(0, 0, 18));

  const struct {
    std::string_view good;
    std::string_view bad;
    const char* field;
  } mistakes[] = {
      {"[0, 18]", "[20, 5]", "sides[1].position"},
      {"[0, 18]", "[30, 18]", "sides[1].position"},
      {R"("id": 1)", R"("id": 0)", "sides[1].id"},
      {"Bjorn", "Nobody", "sides[1].king"},
      {"Red", "Blue", "sides[1].color"},
      {"Snow", "Lava", "environment"},
      {R"("width": 80,)", "", "map.width"},
      {R"("id": 1)", R"("id": 1, "postion": 2)", "postion"},
      {R"("id": 1)", R"("id": 1, "policy": "Sulk")", "sides[1].policy"},
      {R"("id": 1)", R"("id": 1, "handSpeed": 0)", "sides[1].handSpeed"},
      {R"("id": 0)", R"("id": 0, "policy": "Farm")", "sides[0].policy"},
  };
  for (const auto& [good, bad, field] : mistakes) {
    std::string text(kGood);
    // If a row's piece is no longer in kGood, find returns npos and replace throws
    // std::out_of_range, so a stale row fails the test.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT(
        [&] { ReadAssetText("7.json", text, ReadLevel); },
        testing::ThrowsMessage<AssetError>(testing::AllOf(testing::HasSubstr("7.json"), testing::HasSubstr(field))))
        << bad;
  }
}

}  // namespace
}  // namespace content
