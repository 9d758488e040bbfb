#include "content/game.h"

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "game_data/build_records.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

/// A broken file is better reported at the start than when a screen first needs it.
void LoadResources() {
  Font::Default();
  game_data::DataAssets::Register();
}

void BuildMainScene(const Settings& /*settings*/) { Scene::Create("Main Camera", {0, 10, 0}).Add<Camera>(); }

}  // namespace

ApplicationFacts GameFacts() {
  return {.identifier = "org.duncrest.game", .version = std::string(game_data::ProjectSettingsBuffer::BundleVersion())};
}

Game MakeGame(const Settings& settings) {
  return {
      .onLoad = LoadResources,
      .scenes = {[settings] { BuildMainScene(settings); }},
  };
}

}  // namespace content
