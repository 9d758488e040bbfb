/*
 * Drops crates where the player can see them. The session's start sets off a single randomised
 * delay, which ends in the first crate and starts a looping timer for the rest. Each drop casts
 * from a random screen point and, if it finds no suitable ground, tries again shortly until it
 * does. `_casting` marks such a pending search, so that the looping timer doesn't begin another
 * beside it.
 */
#include "battle/loot/lootbox_controller.h"

#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/loot/loot_box_behaviour.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/wall_section.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/list_extensions.h"
#include "game_data/game_config.h"
#include "gm_client/remote/remote_variable.h"

namespace battle {
namespace {

using game_data::GameConfig;

/// The most seconds that chance adds to a timer.
constexpr float kTimerSpread = 5;
constexpr float kRetrySeconds = 0.33f;
/// Pixels kept free at the screen's edges.
constexpr PixelSize kScreenMargin{50, 100};
constexpr float kWallClearance = 3;
constexpr float kCastRadius = 1;
constexpr float kCastLength = 100;

/// Between two opposite corners of the first side's ring.
Bounds RingBounds() {
  // This needs at least one side in the session, with at least three corners. Taking the minimum
  // and maximum makes it irrelevant which of the two corners is the lower one.
  const auto corners = SessionController::Actors().front()->WallController()->Corners();
  const Vec3 first = corners[0]->Object().Position();
  const Vec3 third = corners[2]->Object().Position();
  return {glm::min(first, third), glm::max(first, third)};
}

bool IsWellInsideRing(Vec3 point) {
  const Bounds ring = RingBounds();
  // The distance to the nearer edge on each axis, negative outside the ring. In a ring from -10 to
  // 10, x = 8 gives min(18, 2) = 2, which is under the clearance of 3 and fails. Height is
  // ignored.
  const Vec3 clearance = glm::min(point - ring.min, ring.max - point);
  return std::min(clearance.x, clearance.z) > kWallClearance;
}

Vec3 RandomPointInRing() {
  const Bounds ring = RingBounds();
  return {Random().Range(ring.min.x, ring.max.x), 0, Random().Range(ring.min.z, ring.max.z)};
}

Vec2 RandomScreenPoint() {
  // On a screen 1080 pixels wide, x falls between 50 and 1030.
  return {Random().Range(kScreenMargin.width, Screen::Width() - kScreenMargin.width),
          Random().Range(kScreenMargin.height, Screen::Height() - kScreenMargin.height)};
}

}  // namespace

Ref<LootBoxBehaviour> LootboxController::SpawnBox(int /*ownerId*/, Vec3 location,
                                                  std::optional<game_data::RewardData> reward) {
  const LootboxController& scheduler = *Instance();
  if (!reward) reward = foundation::GetRandomElement(scheduler._fields.possibleRewards->data);
  // The exact origin stands for "no location given", so a crate can't be asked for at that very
  // point. The random replacement may lie right beside a wall, as no clearance is checked here.
  if (location == Vec3(0)) location = RandomPointInRing();
  const auto crate = reward->Prefab()->Instantiate(location, {}, scheduler.Object()).Get<LootBoxBehaviour>();
  crate->SetReward(reward->reward);
  return crate;
}

void LootboxController::SpawnTesting() {
  // The looping timer is started by the first one's callback, so killing both leaves just the
  // crate requested here.
  _initialSpawnTween.Kill();
  _spawnTween.Kill();
  SpawnBoxInFOV();
}

void LootboxController::Start() {
  SessionController::SessionStarted().AddOnce(this, &LootboxController::OnSessionStarted);
}

void LootboxController::OnSessionStarted() {
  _respawnTime = GameConfig::LootBoxTimer();
  auto& setting = GameConfig::LootBoxTimerSetting();
  // The timer starts with the value at hand, and is corrected once if a newer one arrives.
  if (!setting.IsUpdated()) setting.ValueUpdated().AddOnce(this, &LootboxController::OnLateInitialize);
  StartInitialTimer(static_cast<float>(GameConfig::InitialLootBoxTimer()));
}

void LootboxController::OnLateInitialize() {
  _respawnTime = GameConfig::LootBoxTimer();
  // Once the first delay is over there is nothing left to recompute.
  if (!_initialSpawnTween.IsPlaying()) return;
  _initialSpawnTween.Kill();
  // Time already waited counts: started at 100 with a new timer of 60, at 130 there are 30 seconds
  // left. A timer that is already overdue becomes zero, leaving only the random part.
  const double secondsLeft = _startTime + GameConfig::InitialLootBoxTimer() - Time::RealNow();
  StartInitialTimer(std::max(static_cast<float>(secondsLeft), 0.0f));
}

void LootboxController::StartInitialTimer(float seconds) {
  _startTime = Time::RealNow();
  // A timer of 20 gives a delay between 20 and 25 seconds.
  const float delay = std::max(seconds + Random().Value() * kTimerSpread, 0.0f);
  _initialSpawnTween = tween::Delay(this, delay, [this] {
    SpawnBoxInFOV();
    StartRepeatingTimer();
  });
}

void LootboxController::StartRepeatingTimer() {
  // This is reached only after the first crate's drop has been tried, so a bad value stops the
  // later crates but not that one.
  if (_respawnTime <= 0) return Log::Error("LootBoxTimer is {}, not above 0: no more crates will drop.", _respawnTime);
  // Chance is rolled once here, so every loop of this timer has the same period.
  const float period = static_cast<float>(_respawnTime) + Random().Value() * kTimerSpread;
  const auto spawn = [this] {
    if (!_casting) SpawnBoxInFOV();
  };
  _spawnTween = tween::Delay(this, period, spawn).SetLoops(Tween::kForever);
}

void LootboxController::SpawnBoxInFOV() {
  const std::optional<Vec3> ground = FindGroundInView();
  // Set on failure and cleared on success, so it holds through the whole chain of retries.
  _casting = !ground;
  if (ground) {
    SpawnBox(kPlayerId, *ground);
  } else {
    tween::Delay(this, kRetrySeconds, [this] { SpawnBoxInFOV(); });
  }
}

std::optional<Vec3> LootboxController::FindGroundInView() const {
  const Ray ray = CameraController::MainCamera()->ScreenPointToRay(RandomScreenPoint());
  const auto hit = Physics::SphereCast(ray, kCastRadius, kCastLength, _fields.targetMask);
  // The first thing hit must be the ground itself, so a spot covered by another object in the mask
  // is refused.
  if (!hit || hit->collider->Object().Tag() != "Ground" || !IsWellInsideRing(hit->point)) return std::nullopt;
  return hit->point;
}

}  // namespace battle
