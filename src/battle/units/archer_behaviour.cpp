/*
 * Adds a bow to the attack loop of the base class. An attack that the watch routine begins plays
 * its clip, the clip sends "releaseArrow", and that message looses an arrow and ends the attack,
 * so that the next tick of the watch can begin another. The damage waits for the arrow's flight to
 * complete.
 */
#include "battle/units/archer_behaviour.h"

#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "foundation/pool/tal_object_pool_manager.h"

namespace battle {
namespace {

using foundation::TalObjectPoolManager;

/// Levels of attack power from one kind of arrow to the next.
constexpr int kLevelsPerArrow = 10;
constexpr float kArcHeight = 2.5f;
/// The opponents' archers are heard, but they must not drown the player's.
constexpr float kOpponentsVolume = 0.5f;

}  // namespace

ArcherBehaviour::ArcherBehaviour(Fields fields)
    : AttackerBehaviour(std::move(fields.unit), fields.damagableDetector),
      _hand(fields.hand),
      _string(fields.string),
      _arrows(std::move(fields.arrows)),
      _looseSound(std::move(fields.looseSound)),
      _landSound(std::move(fields.landSound)) {}

void ArcherBehaviour::Awake() {
  AttackerBehaviour::Awake();
  _initialStringPos = _string->LocalPosition();
}

void ArcherBehaviour::Initialize(float powerBonus) {
  if (IsInitialized()) return;
  AttackerBehaviour::Initialize(powerBonus);
  // The level is known only once the base has set up the stats. With three arrows, level 25 gives
  // 25 / 10 = 2, the last one, and level 40 is held at 2 as well.
  const int level = game_data::StatHelper::GetStat(OwnerId(), *Stats(), game_data::UnitStatType::AttackPower)->Level();
  _projectileIndex = std::min(level / kLevelsPerArrow, static_cast<int>(_arrows.size()) - 1);
}

void ArcherBehaviour::OnUpdate() {
  // The string follows the hand only during an attack; `EndAttack` puts it back where `Awake`
  // found it.
  if (IsAttacking()) _string->SetPosition(_hand->Position());
}

void ArcherBehaviour::EndAttack() {
  _string->SetLocalPosition(_initialStringPos);
  AttackerBehaviour::EndAttack();
}

void ArcherBehaviour::OnAnimationMessage(const std::string& animationEvent) {
  if (animationEvent != "releaseArrow") return;
  // The target may be lost between the start of the clip and this moment. Then no arrow leaves,
  // but the attack still ends.
  if (IsAttacking() && CurrentTarget()) Shoot(CurrentTarget()->Position());
  EndAttack();
}

void ArcherBehaviour::Shoot(Vec3 targetPosition) {
  // A target at full range is one second away, one at half the range half a second.
  const float flightSeconds = InverseLerp(0, AttackRange(), glm::distance(Position(), targetPosition));
  // The arrow belongs to the level and owns its flight: it outlasts the archer, but not the battlefield.
  const Ref<SceneObject> arrow =
      TalObjectPoolManager::Spawn(_arrows.at(_projectileIndex), Object().Parent(), _hand->Position());
  const float volume = OwnerId() == kPlayerId ? 1 : kOpponentsVolume;
  Audio::Play(_looseSound, volume);
  // Only the hit is bound to the archer's life. The sound and the arrow are captured by value, so
  // the landing needs nothing from him. The hit goes to his target at that time, even if the arrow
  // was aimed at another.
  tween::Jump(arrow, arrow, targetPosition + kUp, kArcHeight, flightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([arrow, volume, land = _landSound, hit = Action(Life(), [this] { HitCurrentTarget(); })] {
        hit();
        Audio::Play(land, volume);
        TalObjectPoolManager::Recycle(*arrow);
      });
}

}  // namespace battle
