/*
 * Shows, hides and resizes one dummy, with every size worked out from the hips' scale recorded on
 * attachment, so that repeated growth never compounds.
 */
#include "battle/hands/unit_ragdoll_model.h"

#include "battle/units/unit_color_changer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace battle {
namespace {

constexpr float kOvershoot = 1.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void UnitRagdollModel::OnAttached() { _initialScale = _fields.hips->LocalScale(); }

void UnitRagdollModel::Initialize(Color color) {
  ToggleRagdollUnit(false);
  ChangeColor(color);
}

void UnitRagdollModel::ChangeColor(Color color) const { Object().Get<UnitColorChanger>()->ChangeBodyColor(color); }

void UnitRagdollModel::ToggleRagdollUnit(bool toggle) {
  _isActive = toggle;
  for (const Ref<SceneObject>& mesh : _fields.meshes) mesh->SetActive(toggle);
  if (toggle) return;
  // A bounce still running would overwrite the restored size, so it is stopped first.
  tween::Kill(_fields.hips);
  _fields.hips->SetLocalScale(_initialScale);
}

void UnitRagdollModel::ScaleUp(float value) {
  // A `value` of 0.25 swells the hips to 1.25 * 1.2 = 1.5 times their size, then settles them at
  // 1.25.
  const Vec3 scale = _initialScale * (1 + value);
  tween::Kill(_fields.hips);
  tween::Scale(this, _fields.hips, scale * kOvershoot, kGrowSeconds).OnComplete([this, scale] {
    tween::Scale(this, _fields.hips, scale, kSettleSeconds);
  });
}

}  // namespace battle
