/*
 * Turns what happens in battle into the king's gestures. Awake finds the bubble and the animated
 * figure and sets a timer, at whose end he subscribes to his side's hand and, if he is the
 * player's, to drags and the level's completion. Init relies on the figure found in Awake, and has
 * to run before the timer ends, because the owner's id decides what he listens to.
 */
#include "battle/sides/king_behaviour.h"

#include "battle/camera/camera_controller.h"
#include "battle/feedback/text_bubble_behaviour.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/shell_services.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/king_anim_behaviour.h"
#include "engine/physics/physics.h"
#include "foundation/input/input_controller.h"
#include "foundation/routines/coroutine_controller.h"

namespace battle {
namespace {

/// Real seconds after waking, by when the sides and their hands are set up.
constexpr float kRegisterDelay = 3;
// Anything farther along the ray than this doesn't turn him.
constexpr float kDragRayLength = 100;

}  // namespace

void KingBehaviour::Init(int ownerId, game_data::KingsClothing clothing) {
  _ownerId = ownerId;
  _anim->SetClothing(clothing);
}

game_data::KingsClothing KingBehaviour::GetKingClothing() const { return _anim->Clothing(); }

void KingBehaviour::SetTextBubble(std::string_view text, float seconds) const { _textBubble->Activate(text, seconds); }

void KingBehaviour::ToggleTextBubble(bool shown) const {
  _textBubble->Toggle(shown);
  // Only showing the bubble sets off the gesture; hiding it leaves the animation alone.
  if (shown) _anim->Charge();
}

void KingBehaviour::Awake() {
  _textBubble = Object().GetInChildren<TextBubbleBehaviour>();
  _textBubble->Initialize();
  _anim = Object().GetInChildren<KingAnimBehaviour>();
  foundation::CoroutineController::DoAfterGivenTime(kRegisterDelay, {this, &KingBehaviour::RegisterEvents});
}

void KingBehaviour::OnDestroy() { _textBubble->Dispose(); }

void KingBehaviour::RegisterEvents() {
  if (_ownerId == kPlayerId) {
    foundation::InputController::Dragging().Add(this, &KingBehaviour::OnDrag);
    Shell().LevelCompleted().Add(this, &KingBehaviour::OnLevelComplete);
  }
  // The side must be registered and have its hand by now, since both are used without a check.
  SessionController::GetActorById(_ownerId)->Collector()->UnitsDropped().Add(this, &KingBehaviour::OnUnitsDropped);
}

void KingBehaviour::OnDrag(Vec2 position, Vec2 /*delta*/) const {
  const Ray ray = CameraController::MainCamera()->ScreenPointToRay(position);
  if (const auto hit = Physics::Raycast(ray, kDragRayLength, _fields.targetLayer)) {
    // Looking at the point from his own height makes him turn without tilting: at height 5, a hit
    // at (4, 0, 6) has him look at (4, 5, 6). If the ray hits nothing, he keeps his direction.
    Object().LookAt({hit->point.x, Object().Position().y, hit->point.z});
  }
}

void KingBehaviour::OnUnitsDropped() const { _anim->Charge(); }

void KingBehaviour::OnLevelComplete(bool success) const {
  if (success) _anim->Win();
}

}  // namespace battle
