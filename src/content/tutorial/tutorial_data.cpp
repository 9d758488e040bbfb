/*
 * Turns the tutorial's asset file into one `TutorialData`. The level itself is read from the
 * file's root, and the views, points and numbers of the steps from the "tutorial" object inside
 * it. Two checks on the finished level close the reading.
 */
#include "content/tutorial/tutorial_data.h"

#include "engine/storage/asset_field.h"

namespace content {
namespace {

TutorialView ReadView(const AssetField& field) {
  return {.subject = ReadGroundPoint(field["at"]), .distance = field["distance"].InRange(15.0f, 100.0f)};
}

TutorialData ReadTutorial(const AssetField& root) {
  const AssetField script = root["tutorial"];
  const AssetField views = script["views"];
  TutorialData data{
      .level = ReadLevel(root),
      .areaView = ReadView(views["area"]),
      .crateView = ReadView(views["crate"]),
      .opponentView = ReadView(views["opponent"]),
      .wallView = ReadView(views["wall"]),
      .threatView = ReadView(views["threat"]),
      .castleView = ReadView(views["castle"]),
      .battleView = ReadView(views["battle"]),
      .cratePosition = ReadGroundPoint(script["crate"]),
      .archerPosition = ReadGroundPoint(script["archer"]),
      .dropReach = script["dropReach"].InRange(2.0f, 5.0f),
      .opponentReach = script["opponentReach"].InRange(0.0f, 50.0f),
      .finalPushers = script["finalPushers"].InRange(1, 200),
  };
  // These look at the parsed level, so they come after it. The sides must number exactly two,
  // while one area is only the least: three areas pass, three sides are refused.
  if (data.level.sides.size() != 2) root["sides"].Refuse("must hold the player and one opponent");
  if (data.level.areas.empty()) root["areas"].Refuse("must hold the area that the player captures");
  return data;
}

}  // namespace

TutorialData LoadTutorial(std::string_view name) { return ReadAsset(LevelFile(name), ReadTutorial); }

}  // namespace content
