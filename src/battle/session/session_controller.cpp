/*
 * Runs a battle from set-up to result on state that is shared at class level. `Initialize` gathers
 * the sides and areas, fills the pools and makes the session live; `StartSession` then makes the
 * stats and plays the camera introduction, whose last step, `Open`, raises the start event and
 * begins the turns. In a turn the sides act first, then areas and fights, and the ranking and
 * tracker follow. Defeats come back through `OnActorDefeated`, which ends the battle once the
 * player or the last opponent has fallen.
 */
#include "battle/session/session_controller.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/areas/area_behaviour.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/castle_camera.h"
#include "battle/camera/in_game_camera.h"
#include "battle/feedback/floating_text_controller.h"
#include "battle/session/actor_tracker.h"
#include "battle/session/resources_controller.h"
#include "battle/session/scoreboard.h"
#include "battle/shell_services.h"
#include "battle/sides/player_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/units/unit_behaviour.h"
#include "engine/core/class_state.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "foundation/routines/coroutine_controller.h"
#include "foundation/update/game_engine_utility.h"
#include "foundation/update/update_manager.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/game_config.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {
namespace {

using foundation::CoroutineController;
using game_data::GameConfig;
using game_data::StatHelper;

// The routine is found and stopped by this key, not by a handle.
constexpr std::string_view kTurnRoutineKey = "Session_TurnRoutine";
/// Real seconds for which the tutorial shows the top view.
constexpr float kTutorialTopViewTime = 0.5f;
constexpr float kFallenCastleBlendTime = 1;

// Outlives the single session, so `Initialize` must replace what the last battle left. It does not
// touch the events, `totalTime` or `defeatTimerEnabled`, which carry over.
struct State {
  Event<> sessionStarted;
  Event<bool> sessionEnded;
  /// Between `Initialize` and `Dispose`.
  Ref<SessionController> live;
  std::vector<Ref<ActorController>> actors;
  Ref<PlayerController> player;
  std::vector<Ref<AreaBehaviour>> areas;
  MapData map;
  Scoreboard scoreboard;
  ActorTracker actorTracker;
  float totalTime = 0;
  bool isRunning = false;
  bool defeatTimerEnabled = true;
};

State& Shared() { return ClassState<State>(); }

// Entries follow ascending side ids, whatever the level's order. Null references have to go first,
// since the sort reads the id of each side. All this happens on a copy, so the shared list keeps
// its order.
std::vector<game_data::Difficulty> DifficultiesById() {
  std::vector<Ref<ActorController>> actors = Shared().actors;
  std::erase(actors, nullptr);
  std::ranges::stable_sort(actors, {}, [](const auto& actor) { return actor->Id(); });
  std::vector<game_data::Difficulty> difficulties;
  for (const Ref<ActorController>& actor : actors) difficulties.push_back(actor->Difficulty());
  return difficulties;
}

// Takes the drawn entry out of the caller's list, so no entry is given twice. The list must not be
// empty.
template <class T>
T DrawFrom(std::vector<T>& entries) {
  const int index = Random().Range(0, static_cast<int>(entries.size()));
  T entry = entries.at(index);
  entries.erase(entries.begin() + index);
  return entry;
}

}  // namespace

Event<>& SessionController::SessionStarted() { return Shared().sessionStarted; }

Event<bool>& SessionController::SessionEnded() { return Shared().sessionEnded; }

void SessionController::StartSession() {
  if (IsRunning()) return;
  StatHelper::Initialize();
  game_data::InGameUpgradeManager::Instance()->InitializeStats(true, DifficultiesById());
  // Without a live session the stats have been made, but no battle starts.
  if (const Ref<SessionController> session = Shared().live) session->StartSessionInternal();
}

void SessionController::EndSession(bool success) {
  if (const Ref<SessionController> session = Shared().live) session->EndSessionInternal(success);
}

bool SessionController::IsRunning() { return Shared().isRunning; }

float SessionController::SessionTotalTime() { return Shared().totalTime; }

bool SessionController::DefeatTimerEnabled() { return Shared().defeatTimerEnabled; }

void SessionController::SetDefeatTimerEnabled(bool enabled) { Shared().defeatTimerEnabled = enabled; }

std::span<const Ref<ActorController>> SessionController::Actors() { return Shared().actors; }

Ref<ActorController> SessionController::GetActorById(int id) {
  for (const Ref<ActorController>& actor : Actors()) {
    if (actor && actor->Id() == id) return actor;
  }
  return {};
}

Ref<PlayerController> SessionController::Player() { return Shared().player; }

std::span<const Ref<AreaBehaviour>> SessionController::Areas() { return Shared().areas; }

const MapData& SessionController::Map() { return Shared().map; }

const Scoreboard& SessionController::Scoreboard() { return Shared().scoreboard; }

const ActorTracker& SessionController::ActorTracker() { return Shared().actorTracker; }

// Returns a list of its own, so a caller can go through it while sides fall.
std::vector<Ref<ActorController>> SessionController::ActiveAiActors() {
  std::vector<Ref<ActorController>> active = Shared().actors;
  std::erase_if(active, [](const auto& actor) { return actor->IsDefeated() || actor->IsPlayer(); });
  return active;
}

void SessionController::Initialize() {
  State& shared = Shared();
  shared.isRunning = false;
  shared.actors = Object().GetAllInChildren<ActorController>();
  shared.player = Object().GetInChildren<PlayerController>();
  shared.areas = Object().GetAllInChildren<AreaBehaviour>();
  shared.actorTracker = {};
  shared.map = _fields.mapData;
  // Copies the sides, so it has to come after `actors` is set.
  shared.scoreboard = battle::Scoreboard(shared.actors);
  ResetDefeatTimer();
  // Made before the session subscribes, so that a defeat resolves its fights first.
  _combatController.emplace();
  SetColorAndName();
  // Reads the shared map size and sides, which must be set by now.
  FillPools();
  for (const Ref<AreaBehaviour>& area : Areas()) area->Initialize();

  CameraController::SetTarget(CameraType::CastleCamera, Player()->Castle()->Object(), nullptr);
  CastleCamera::UpdateZoom();
  ActorController::Defeated().Add(this, &SessionController::OnActorDefeated);
  // Comes last, so `StartSession` and `EndSession` reach the session only when everything above is
  // ready.
  shared.live = this;
}

void SessionController::Dispose() {
  // Comes first, so neither static call can reach a session that is being taken down.
  Shared().live = nullptr;
  ActorController::Defeated().RemoveAll(this);
  _introduction.Renew();
  StopTurns();
  for (const Ref<ActorController>& actor : Actors()) actor->Dispose();
  for (const Ref<AreaBehaviour>& area : Areas()) area->Dispose();
  _combatController.reset();
}

void SessionController::FillPools() const {
  // A ring grows until it spans the map, and may then be as long as the map's edge.
  const ResourcesController& resources = *ResourcesController::Instance();
  const Vec3 map = Shared().map.Size();
  // Counts the sections around the whole map, rounded up. A map of 100 by 60 with sections of 2
  // gives 2 * 160 / 2 = 160 for each side.
  const auto sectionsInRing = static_cast<int>(std::ceil(2 * (map.x + map.z) / resources.WallSectionLength()));
  foundation::TalObjectPoolManager::Fill(resources.WallSectionPrefab(),
                                         sectionsInRing * static_cast<int>(Actors().size()));
  FloatingTextController::FillPools();
  FillUnitPools();
}

void SessionController::FillUnitPools() const {
  // What a side spawns by itself makes most of its crowd; what it buys, a few. The sides share the templates.
  constexpr int kSpawnedPerSide = 40;
  constexpr int kBoughtPerSide = 10;
  std::vector<std::pair<Ref<Template>, int>> counts;
  for (const Ref<ActorController>& actor : Actors()) {
    for (const Ref<Template>& unit : actor->Castle()->CastleSpawner()->UnitsToSpawn()) {
      // Sides that use the same template add to one count, so it is filled once with the sum:
      // three sides that spawn it by themselves make 120.
      auto found = std::ranges::find(counts, unit, &std::pair<Ref<Template>, int>::first);
      if (found == counts.end()) found = counts.insert(counts.end(), {unit, 0});
      const bool isSpawned =
          UnitSpawnController::UnitOf(*unit).Stats()->HasStatType(game_data::UnitStatType::SpawnRate);
      found->second += isSpawned ? kSpawnedPerSide : kBoughtPerSide;
    }
  }
  for (const auto& [unit, count] : counts) foundation::TalObjectPoolManager::Fill(unit, count);
}

void SessionController::SetColorAndName() const {
  std::vector<Color> colors = _fields.nameColorData->GetColors();
  std::vector<game_data::PlayerNameTypeData> types = _fields.nameColorData->GetTypes();
  Player()->Initialize("YOU", colors.front(), game_data::KingsClothing::Crown);
  // The player has the first colour; taking it out keeps the opponents from drawing it.
  colors.erase(colors.begin());
  for (const Ref<ActorController>& actor : Actors()) {
    if (actor->IsPlayer()) continue;
    // Name and clothing come from the same draw and so stay paired, while the colour is drawn
    // separately.
    const game_data::PlayerNameTypeData type = DrawFrom(types);
    actor->Initialize(type.name, DrawFrom(colors), type.clothing);
  }
}

void SessionController::StartSessionInternal() {
  // Set before the introduction, so that a second `StartSession` during it returns at once.
  Shared().isRunning = true;
  Shell().ClosePopup();
  ResetDefeatTimer();

  const auto blendToCastle = [this] { BlendToCastle(); };
  if (Shell().IsTutorial()) {
    CameraController::ChangeCamera(CameraType::TopDownCamera, true);
    tween::Delay(_introduction, kTutorialTopViewTime, blendToCastle);
  } else {
    CameraController::ChangeCameraByFading(
        CameraType::TopDownCamera, {_introduction, [] { Shell().ShowBattlePanel(); }}, {_introduction, blendToCastle});
  }
}

void SessionController::BlendToCastle() {
  // `Open` waits for the camera change to call back and then for a fixed update. Both steps belong
  // to `_introduction`, so renewing it drops whichever is pending.
  const auto openSoon = [this] { CoroutineController::DoAfterFixedUpdate({_introduction, [this] { Open(); }}); };
  CameraController::ChangeCamera(CameraType::CastleCamera, Action(_introduction, openSoon));
}

void SessionController::Open() {
  InGameCamera::ResetPosition();
  CameraController::ChangeCamera(CameraType::InGameCamera, true);
  Shared().totalTime = 0;
  Shell().SetDefeatTime(_defeatTime);  // No sooner: the battle panel listens only once it has been shown.
  // In the tutorial the countdown stays off until `StartDefeatTimer` is called.
  ToggleDefeatTimer(!Shell().IsTutorial());
  // Listeners run before the tracker has its tables, so a closest query from one of them finds
  // nothing yet.
  SessionStarted().Invoke();
  Shared().actorTracker.Initialize();
  StartTurn();
  Shell().ResumePopups();
  for (const Ref<AreaBehaviour>& area : Areas()) area->ToggleText(true);
}

void SessionController::EndSessionInternal(bool success) {
  // Clears the flag before anything else, so only the first call gets through and listeners of
  // `SessionEnded` already see the battle as over.
  if (!std::exchange(Shared().isRunning, false)) return;
  _introduction.Renew();
  ToggleDefeatTimer(false);
  StopTurns();
  SessionEnded().Invoke(success);
}

void SessionController::StartTurn() {
  if (!_turnPaused || !IsRunning()) return;
  _turnPaused = false;
  // After `PauseTurn` the routine is still there and only skips its turns, so clearing the flag is
  // enough. A second routine would double the turns.
  if (CoroutineController::IsCoroutineRunning(kTurnRoutineKey)) return;
  CoroutineController::StartCoroutine(this, TurnRoutine(), {.key = kTurnRoutineKey});
}

void SessionController::StopTurns() {
  _turnPaused = true;
  CoroutineController::StopIfRunning(kTurnRoutineKey);
}

Routine SessionController::TurnRoutine() {
  for (;;) {
    // The flag is read once per interval, so a resumed battle takes its next turn when the running
    // wait ends, not at once.
    if (!_turnPaused) TakeTurn();
    co_await Seconds(GameConfig::kTurnInterval);
  }
}

void SessionController::TakeTurn() {
  for (const Ref<ActorController>& actor : Actors()) {
    // One side's failure must not end the turns of all.
    if (!actor->IsDefeated()) Guarded("a side's turn", [&] { actor->TakeTurn(); });
  }
  for (const Ref<AreaBehaviour>& area : Areas()) Guarded("an area's turn", [&] { area->CheckOwner(); });
  _combatController->TakeTurn();
  // Ranking and tracker come after the fights, so that they show what this turn has left. The
  // tracker still refreshes only when its own interval has passed.
  Shared().scoreboard.UpdateOrder();
  Shared().actorTracker.UpdateData();
  foundation::UpdateManager::TriggerTurnUpdate();
}

void SessionController::OnUpdate() {
  Shared().totalTime += foundation::GameEngineUtility::DeltaTime();
  // Two switches must both be on: the session's own, which `ToggleDefeatTimer` also passes to the
  // shell, and the shared one, which only halts the count.
  if (_defeatTimerRunning && DefeatTimerEnabled()) CountDownDefeatTimer();
  // Empty before `Initialize` and after `Dispose`.
  if (_combatController) _combatController->OnUpdate();
}

void SessionController::ResetDefeatTimer() { _defeatTime = GameConfig::DefeatTimeout(); }

void SessionController::ToggleDefeatTimer(bool running) {
  _defeatTimerRunning = running;
  Shell().ToggleDefeatTimer(running);
}

void SessionController::CountDownDefeatTimer() {
  _defeatTime -= Time::Delta();
  // The loser comes from the last turn's ranking. With 0.01 seconds left, a frame of 0.02 brings
  // the time to -0.01 and that side falls; the line below then shows the renewed time instead of a
  // negative one.
  if (_defeatTime < 0) Scoreboard().Loser()->Defeat();  // Which winds the timer up again.
  Shell().SetDefeatTime(_defeatTime);
}

void SessionController::OnActorDefeated(ActorController& actor) {
  ResetDefeatTimer();
  // Relies on `IsDefeated` already holding for the fallen side when the event is raised; otherwise
  // the last opponent would still count as standing and the battle would go on.
  if (!actor.IsPlayer() && !ActiveAiActors().empty()) {
    // The player is paid for a fallen opponent whoever brought it down. The last one brings
    // nothing here, as the battle ends instead.
    StatHelper::AddCurrency(kPlayerId, StatHelper::GetStat(kPlayerId, game_data::UpgradeKeys::kGoldArea)->Value());
    return;
  }
  // Ending first drops the remaining steps of the introduction, which could otherwise take the
  // camera away from the fallen castle.
  EndSession(!actor.IsPlayer());
  ShowFallenCastle(actor);
}

void SessionController::ShowFallenCastle(ActorController& actor) {
  CameraController::SetTarget(CameraType::DestroyCamera, actor.Castle()->DestroyCameraPoint(), nullptr);
  Shell().ClosePopup();
  // Owned by the session, not by `_introduction`, because this step belongs to the time after the
  // end.
  CoroutineController::DoAfterFixedUpdate(
      {this, [] {
         CameraController::ChangeCamera(CameraType::DestroyCamera, kFallenCastleBlendTime, BlendStyle::EaseInOut);
       }});
}

}  // namespace battle
