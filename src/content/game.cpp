/*
 * Packs the start of the game into the callbacks that an engine takes: one for loading, one that
 * builds the only scene, and one for waking. Loading registers the resources and templates by
 * path, and the scene's objects are then built around them. The first two callbacks each hold a
 * copy of the settings, so the caller's object need not outlive MakeGame.
 */
#include "content/game.h"

#include "app_shell/developer/developer_options.h"
#include "app_shell/flow/battle_shell.h"
#include "app_shell/flow/game_controller.h"
#include "app_shell/flow/in_game_controller.h"
#include "app_shell/flow/sound_track.h"
#include "app_shell/overlays/ad_ui_controller.h"
#include "app_shell/overlays/common_ui_controller.h"
#include "app_shell/popups/settings_popup.h"
#include "content/battle/battlefield.h"
#include "content/levels/level_templates.h"
#include "content/models/model_parts.h"
#include "content/music.h"
#include "content/screens/screens.h"
#include "content/sounds.h"
#include "content/tutorial/tutorial_level.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "foundation/core/kov_log.h"
#include "game_data/build_records.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/connectors/kov_gm_attribution_controller.h"
#include "gm_client/connectors/kov_social_controller.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/hub/kov_gm_controller.h"

namespace content {
namespace {

/// A broken file is better reported at the start than when a screen or a level first needs it.
void LoadResources() {
  Font::Default();
  // Must precede the levels, since reading a level looks up its kings and colours by name among
  // the registered assets.
  AddBattleResources();
  AddLevelTemplates();
  AddTutorialTemplate();
}

void OnLoad(const Settings& settings) {
  // Comes first, so that the loading below already logs as the settings ask.
  foundation::KovLog::SetDebugModeOn(settings.isVerbose);
  LoadResources();
  app_shell::CommonUiController::Initialize();
  app_shell::AdUiController::Initialize();
}

// The components are added whatever the settings hold, offline play included, so other code finds
// the same objects either way.
void BuildServiceClient(const Settings& settings) {
  SceneObject& client = Scene::Create("Service Client");
  client.Add<gm_client::KovGmController>({
      .hosts = {.service = settings.serviceHost, .store = settings.storeHost},
      .gameId = settings.gameId,
      .secretKey = settings.secretKey,
  });
  client.Add<gm_client::KovGmAttributionController>({.developerKey = settings.attributionKey});
  client.Add<gm_client::KovAnalyticsController>();
}

void BuildGameFlow() {
  SceneObject& flow = Scene::Create("Game Flow");
  flow.Add<app_shell::GameController>();
  // These are the names for which AddLevelTemplates registered templates, so each of them can be
  // loaded by its path.
  flow.Add<app_shell::InGameController>({.levelList = LevelList()});
  flow.Add<app_shell::SoundTrack>({.menuMusic = MenuMusic(),
                                   .battleMusic = BattleMusic(),
                                   .horn = Shared<BattleHorn>(),
                                   .victory = Shared<Victory>(),
                                   .defeat = Shared<Defeat>()});
  // The battle reaches the shell through this component, which belongs to the "Game Flow" object
  // and goes when that does.
  battle::InstallShellServices(flow.Add<app_shell::BattleShell>());
}

/// In the order of waking: the flow opens a screen, and loads the player data that the battle's systems read.
void BuildMainScene(const Settings& settings) {
  BuildScreens();
  BuildServiceClient(settings);
  BuildGameFlow();
  BuildBattleSystems();
}

// Needs no settings, so it is handed over as a plain function, unlike the two callbacks that
// capture them.
void OnSceneAwake() {
  gm_client::KovGmIDFAController::Initialize();
  gm_client::KovSocialController::Initialize();
  app_shell::DeveloperOptions::Register();
  app_shell::SettingsPopup::ApplyStoredVolume();
}

}  // namespace

ApplicationFacts GameFacts() {
  return {.identifier = "org.duncrest.game", .version = std::string(game_data::ProjectSettingsBuffer::BundleVersion())};
}

Game MakeGame(const Settings& settings) {
  return {
      .onLoad = [settings] { OnLoad(settings); },
      .scenes = {[settings] { BuildMainScene(settings); }},
      .onAwake = OnSceneAwake,
  };
}

}  // namespace content
