#include "content/battle/opponent.h"

#include <memory>

#include "battle/ai/state_behaviours.h"
#include "battle/ai/state_controllers.h"
#include "battle/hands/ai_collect_controller.h"
#include "content/models/glove_model.h"
#include "engine/animation/animator.h"
#include "engine/storage/asset_field.h"

namespace content {
namespace {

constexpr const char* kPoliciesPath = "AiPolicies/Battle";

/// Beside the castle, where the glove waits for the battle without hiding the king or the door. It is raised above
/// the usual height of a hand, to clear the keep.
constexpr Vec3 kRestingPlace{5, 1.5f, -4};

/// Lower than the player's hand: at the castle's door it would cover the king's face.
constexpr float kGloveHeight = 4.2f;

void BuildGlovedHand(const UnplayedSide& side) {
  SceneObject& hand = side.object.AddChild("Hand", kRestingPlace);
  const battle::UnitCollectController::Fields fields = BuildHand(hand, side.handPlaces);
  fields.collectorsHolder->SetLocalPosition(kUp * kGloveHeight);
  const GloveModel glove = DressGlove(*fields.collectorsHolder);
  glove.renderer->SetColorOverride(kSideSlot, side.data.color.color);
  hand.Add<battle::AiCollectController>({.hand = fields, .glove = glove.animator});
}

/// It has no state that collects: the hand would pick up units behind the back of the opponent's plans.
void AddAnimator(SceneObject& side) {
  side.Add<Animator>(
      {.states = {{.name = "Idle", .behaviours = {std::make_shared<battle::CollectorStateBehaviour>()}}}});
}

}  // namespace

void AddPolicies() { Resources::Add(kPoliciesPath, ReadAsset("assets/data/policies.json", battle::ReadPolicies)); }

battle::AiController::Fields BuildOpponent(const UnplayedSide& side) {
  BuildGlovedHand(side);
  AddAnimator(side.object);
  SceneObject& states = side.object.AddChild("State Controllers");
  return {
      .side = side.fields,
      .temperament = side.data.temperament,
      .aiPolicyObject = Resources::Load<battle::AiPolicies>(kPoliciesPath),
      .attackState = states.Add<battle::AttackStateController>(),
      .expandState = states.Add<battle::ExpandStateController>(),
      .farmState = states.Add<battle::FarmStateController>(),
      .fleeState = states.Add<battle::FleeStateController>(),
      .upgradeState = states.Add<battle::UpgradeStateController>(),
  };
}

}  // namespace content
