#include "content/battle/cameras.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/camera/camera_controller.h"
#include "battle/camera/castle_camera.h"
#include "battle/camera/in_game_camera.h"
#include "content/battle/confetti.h"
#include "engine/scene/scene.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/game_config.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace content {
namespace {

using battle::CameraType;

/// How a view looks north at a point.
struct Framing {
  /// Degrees below the horizon.
  float pitch = 0;
  float distance = 0;
  /// From what is followed to the point in the middle of the screen.
  Vec3 offset;
};

/// The ring lies low on the screen, where the thumb is, and leaves the land ahead clear of the HUD.
constexpr Framing kCastleFraming{.pitch = 50, .distance = 44, .offset = {0, 0, 7.5f}};
/// A full hand takes the view along at this fraction of the finger's way, so that it can be carried beyond the screen's
/// edge in a long stroke, while a drop still lands on the wall that the finger lets go on.
constexpr float kDecreaseCarryPanSpeed = 15;
constexpr Framing kCombatFraming{.pitch = 52, .distance = 36};
constexpr Framing kDestroyFraming{.pitch = 42, .distance = 32};

/// Takes in the whole map on the narrowest screen, clear of the HUD at its top and bottom.
Framing TopFraming(Vec3 mapSize) {
  constexpr float kPitch = 68;
  constexpr float kMargin = 3;
  constexpr float kUsableHeight = 0.75f;
  const Vec3 half = mapSize / 2.0f + kMargin;
  const float spread = std::tan(glm::radians(kBattleFieldOfView) / 2);
  const float depthForWidth = half.x / (spread * Camera::kNarrowestAspect);
  const float depthForLength = half.z * std::sin(glm::radians(kPitch)) / (spread * kUsableHeight);
  // Those are depths of the near edge, which looks largest.
  const float edgeToMiddle = half.z * std::cos(glm::radians(kPitch));
  return {.pitch = kPitch, .distance = std::max(depthForWidth, depthForLength) + edgeToMiddle};
}

/// The lens through which the castle view has the near corners of a ring of that half extent on the narrowest screen.
float LensForRing(float halfExtent) {
  constexpr Vec2 kTower{1.4f, 3};
  const float pitch = glm::radians(kCastleFraming.pitch);
  const float depth =
      kCastleFraming.distance - (halfExtent + kCastleFraming.offset.z) * std::cos(pitch) - kTower.y * std::sin(pitch);
  const float spread = (halfExtent + kTower.x) / (depth * Camera::kNarrowestAspect);
  return std::max(kBattleFieldOfView, 2 * glm::degrees(std::atan(spread)));
}

/// A ring's size is settled only when the battle starts: the menu may still sell a larger one.
void FitLensToRing(VirtualCamera& view) {
  game_data::InGameUpgradeManager::InitializationComplete().Add(view, [&view] {
    const float halfExtent =
        game_data::StatHelper::GetStat(game_data::kPlayerId, game_data::UpgradeKeys::kCastleExpand)->Value();
    view.SetFieldOfView(LensForRing(std::min(halfExtent, game_data::GameConfig::kMaxCastleSize.x)));
  });
}

VirtualCamera& AddView(SceneObject& parent, std::string name, Vec3 subject, const Framing& framing, int priority = 10) {
  SceneObject& view = parent.AddChild(std::move(name));
  view.SetRotation(FromEuler({framing.pitch, 0, 0}));
  view.SetPosition(subject + framing.offset - view.Forward() * framing.distance);
  return view.Add<VirtualCamera>({.priority = priority,
                                  .fieldOfView = kBattleFieldOfView,
                                  .followOffset = framing.offset,
                                  .cameraDistance = framing.distance});
}

}  // namespace

void BuildMainCamera() {
  SceneObject& camera = Scene::Create("MainCamera");
  camera.Add<Camera>({.fieldOfView = kBattleFieldOfView});
  camera.Add<CameraBrain>();
  BuildConfetti(camera);
}

void BuildBattleCameras(SceneObject& level, Vec3 mapSize, Vec3 playerPosition) {
  constexpr int kFirstShown = 11;
  SceneObject& views = level.AddChild("Cameras");
  VirtualCamera& top = AddView(views, "TopDownCamera", {}, TopFraming(mapSize), kFirstShown);
  VirtualCamera& castle = AddView(views, "CastleCamera", playerPosition, kCastleFraming);
  VirtualCamera& inGame = AddView(views, "InGameCamera", playerPosition, kCastleFraming);
  VirtualCamera& combat = AddView(views, "CombatCamera", playerPosition, kCombatFraming);
  VirtualCamera& destroy = AddView(views, "DestroyCamera", playerPosition, kDestroyFraming);
  // All alike, so that the in-game view can take over from any of the others unseen.
  for (VirtualCamera* view : {&castle, &inGame, &combat, &destroy}) FitLensToRing(*view);
  castle.Object().Add<battle::CastleCamera>();
  inGame.Object().Add<battle::InGameCamera>({.decreaseCarryPanSpeed = kDecreaseCarryPanSpeed});
  // Last, so that the views have woken before a waiting switch deactivates them.
  views.AddChild("Rig").Add<battle::CameraController>({.cameras = {{CameraType::TopDownCamera, top},
                                                                   {CameraType::CastleCamera, castle},
                                                                   {CameraType::InGameCamera, inGame},
                                                                   {CameraType::CombatCamera, combat},
                                                                   {CameraType::DestroyCamera, destroy}}});
}

}  // namespace content
