/*
 * Starts the engine with a single scene of battle systems, touch input and a recording shell, and
 * gives tests the means to load a level, start its battle, place units and play with a scripted
 * finger. The shell holds the current level, and the helpers reach sides, walls and spawners
 * through SessionController, so a level has to be loaded before they are used. StartBattle and
 * StartEmptyBattle load the default one if there is none.
 */
#include "battle/battle_test.h"

#include "battle/hands/unit_collect_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "content/battle/battlefield.h"
#include "content/battle/theme.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/input/input_controller.h"
#include "foundation/stats/player_stats.h"
#include "game_data/player/player_data.h"

namespace battle {
namespace {

// Long enough that a callback comes after the call that asked for the fade, so a test can look at
// the state before the cover closes.
constexpr float kFadeTime = 0.1f;

// The catcher is invisible but fills the screen, so a press anywhere reaches the input controller.
void BuildTouchInput() {
  SceneObject& canvas = Scene::Create("Canvas");
  canvas.Add<Canvas>();
  SceneObject& input = AddElement(canvas, "Input", Placement::Stretched());
  Image& catcher =
      AddElement(input, "Catcher", Placement::Stretched()).Add<Image>({.color = kClear, .catchesPointer = true});
  input.Add<foundation::InputController>({.raycastCatcher = catcher});
}

}  // namespace

void RecordingShell::BeginTransition(Action onCovered) { tween::Delay(this, kFadeTime, onCovered); }

void RecordingShell::EndTransition(Action onUncovered) { tween::Delay(this, kFadeTime, onUncovered); }

BattleTest::BattleTest() {
  _host.dataFolder.replace_filename("battle_test_data");
  KillAndRestart();
  const auto buildScene = [this] {
    foundation::PlayerStats::Initialize(game_data::PlayerData::Stats());
    content::BuildBattleSystems();
    BuildTouchInput();
    _shell = Scene::Create("Shell").Add<RecordingShell>();
    InstallShellServices(_shell);
  };
  TheEngine().Start({.onLoad = content::AddBattleResources, .scenes = {buildScene}});
  // Added after Start, because `_shell` is set by the scene builder that Start runs.
  SessionController::SessionEnded().Add(_shell, [this](bool won) { _won = won; });
}

void BattleTest::LoadLevel(std::string_view json, const content::SidePlayer& addPlayer) {
  LoadLevel(ReadAssetText("level", json, content::ReadLevel), addPlayer);
}

void BattleTest::LoadLevel(const content::LevelData& data, const content::SidePlayer& addPlayer) {
  // The template holds references to the arguments, which is enough because it is instantiated
  // before this function returns.
  const Template level("Level",
                       [&](SceneObject& root) { content::BuildBattlefield(root, data, {.addPlayer = addPlayer}); });
  _won.reset();
  // The shell gets the level before the session is initialised, so LevelRoot() already answers
  // with it. A level loaded earlier is not removed here.
  _shell->level = level.Instantiate();
  Sky::SetCurrent(content::SkyOf(data.environment));
  _shell->level->GetInChildren<SessionController>()->Initialize();
  RunFrames();
}

void BattleTest::UnloadLevel() {
  _shell->level->GetInChildren<SessionController>()->Dispose();
  _shell->level->Destroy();
  RunFrames();
}

void BattleTest::StartBattle() {
  if (!_shell->level) LoadLevel();
  Scope waiting;
  bool hasStarted = false;
  // Listens before the session starts, so a start announced within that call is not missed. The
  // listener refers to a local, hence the local scope.
  SessionController::SessionStarted().Add(waiting, [&] { hasStarted = true; });
  SessionController::StartSession();
  ASSERT_TRUE(RunUntil([&] { return hasStarted; }));
}

void BattleTest::StartEmptyBattle() {
  if (!_shell->level) LoadLevel();
  // Switched off before the introduction plays, so no unit slips in meanwhile.
  for (const Ref<ActorController>& side : SessionController::Actors())
    Spawner(side->Id()).ToggleAutoSpawnRoutines(false);
  StartBattle();
}

CityWall& BattleTest::Wall(int id, CardinalDirection direction) {
  return *Side(id).WallController()->GetWallByDirection(direction);
}

UnitSpawnController& BattleTest::Spawner(int id) { return *Side(id).Castle()->CastleSpawner(); }

std::vector<Ref<UnitBehaviour>> BattleTest::SpawnUnits(int id, int count, Vec3 position, game_data::UnitTypes type,
                                                       bool mortal) {
  UnitSpawnController& spawner = Spawner(id);
  const bool wasEnabled = spawner.IsSpawnEnabled();
  // Spawning is enabled for the loop and then put back as it was, which lets this work in an empty
  // battle too.
  spawner.ToggleAutoSpawnRoutines(true);
  std::vector<Ref<UnitBehaviour>> units;
  for (int index = 0; index < count; ++index) {
    units.push_back(spawner.Spawn(type, position - Vec3(0.5f, 0, 0.5f)));
    // Passing true is what keeps the unit from ageing.
    if (!mortal) units.back()->ToggleLifetime(true);
  }
  spawner.ToggleAutoSpawnRoutines(wasEnabled);
  return units;
}

std::vector<Ref<UnitBehaviour>> BattleTest::PlacePushers(int id, CardinalDirection direction, int count,
                                                         game_data::UnitTypes type) {
  constexpr int kAbreast = 12;
  CityWall& wall = Wall(id, direction);
  std::vector<Ref<UnitBehaviour>> units;
  for (int index = 0; index < count; ++index) {
    const int row = index / kAbreast;
    // Places run from -5.5 to 5.5 along the wall, twelve to a row. Index 13 lands in row 1 at 1 -
    // 6 + 0.5 = -4.5, and 2 + 1 = 3 behind the wall.
    const float along = static_cast<float>(index % kAbreast) - kAbreast / 2.0f + 0.5f;
    const Vec3 place =
        wall.Center() + wall.Object().Right() * along - wall.PushDirection() * (2.0f + static_cast<float>(row));
    units.push_back(SpawnUnits(id, 1, place, type).front());
    wall.AddPusher(*units.back().As<PusherBehaviour>(), place);
  }
  return units;
}

Vec2 BattleTest::OnScreen(Vec3 worldPoint) { return Camera::Main()->WorldToScreenPoint(worldPoint); }

void BattleTest::Sweep(std::span<const Ref<UnitBehaviour>> units) {
  constexpr int kTries = 5;
  // A copy: the span may be a list that changes meanwhile.
  for (const Ref<UnitBehaviour>& unit : std::vector(units.begin(), units.end())) {
    if (!_finger.IsDown()) _finger.Press(OnScreen(unit->Position()));
    // The position is read anew on each try, since units and view may move. A unit not taken after
    // five moves is passed over without a failure.
    for (int tries = 0; tries < kTries && !unit->Collected(); ++tries) _finger.MoveTo(OnScreen(unit->Position()));
  }
  _finger.Rest(0.4f);
}

void BattleTest::DropAt(Vec3 point) {
  // The view follows a full hand, so the finger has to home in.
  constexpr int kTries = 30;
  constexpr float kNearEnough = 0.2f;
  const UnitCollectController& hand = *SessionController::Player()->Collector();
  for (int tries = 0; tries < kTries && glm::distance(hand.DropPoint(), point) > kNearEnough; ++tries) {
    // Goes half of the remaining way, so as not to overshoot while the view moves too. If the drop
    // point kept up with the finger, a gap of 4 would shrink to 2, 1, 0.5, 0.25 and 0.125, which
    // is near enough.
    _finger.MoveTo(OnScreen(hand.CollectPoint() + (point - hand.DropPoint()) * 0.5f));
    _finger.Rest(0.05f);
  }
  _finger.Release();
  RunSeconds(0.7);
}

}  // namespace battle
