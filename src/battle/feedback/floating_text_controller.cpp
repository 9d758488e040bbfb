/*
 * Takes texts from the pool, places them in the level or on the controller's own canvas, and
 * starts them with a colour and an icon. The overloads that take an amount turn it into text and
 * pass through ShowGain, which picks the look by currency and calls the world overload. The
 * templates, the icon data and the list of incomes are all reached through Instance(), so the
 * controller has to exist before any of these calls.
 */
#include "battle/feedback/floating_text_controller.h"

#include <string>
#include <vector>

#include "battle/camera/camera_controller.h"
#include "battle/feedback/floating_text_behaviour.h"
#include "battle/shell_services.h"
#include "engine/core/number_text.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "game_data/models/icon_match_data.h"

namespace battle {
namespace {

using foundation::TalObjectPoolManager;
using game_data::CurrencyType;

Ref<FloatingTextBehaviour> ShowGain(const std::string& amount, CurrencyType currencyType, Vec3 position) {
  constexpr Color kGoldColor = Color::Hex(0xFFEB04);
  constexpr Color kDiamondColor = Color::Hex(0xF562AE);
  // Any currency other than Gold takes the diamond colour and icon key.
  const bool isGold = currencyType == CurrencyType::Gold;
  return FloatingTextController::Show("+" + amount, isGold ? kGoldColor : kDiamondColor, position,
                                      isGold ? "Gold" : "Diamond");
}

}  // namespace

void FloatingTextController::FillPools() {
  // A text rises for two seconds, and the castle and each quarry pay once a second at most.
  constexpr int kWorldTexts = 16;
  constexpr int kScreenTexts = 4;
  const Fields& fields = Instance()->_fields;
  TalObjectPoolManager::Fill(fields.worldPositionText, kWorldTexts);
  TalObjectPoolManager::Fill(fields.screenPositionText, kScreenTexts);
}

Ref<FloatingTextBehaviour> FloatingTextController::Show(std::string_view text, Color color, Vec3 worldPosition,
                                                        std::string_view iconKey, Action onAnimationFinished) {
  const Fields& fields = Instance()->_fields;
  // With the camera's own rotation, the text starts out parallel to the screen instead of turned
  // towards the camera's position.
  const Quat facing = CameraController::MainCamera()->Object().Rotation();
  const Ref<FloatingTextBehaviour> copy = TalObjectPoolManager::Spawn<FloatingTextBehaviour>(
      fields.worldPositionText, Shell().LevelRoot(), worldPosition, facing);
  copy->Play(text, color, fields.iconMatchData->GetIconOf(iconKey), true, std::move(onAnimationFinished));
  return copy;
}

void FloatingTextController::Show(std::string_view text, Color color, Vec2 screenPosition, std::string_view iconKey,
                                  Action onAnimationFinished) {
  const Fields& fields = Instance()->_fields;
  // The controller's object serves as the parent, so these texts belong to its canvas and not to
  // the level.
  SceneObject& canvas = Instance()->Object();
  TalObjectPoolManager::Spawn<FloatingTextBehaviour>(fields.screenPositionText, canvas, Vec3(screenPosition, 0))
      ->Play(text, color, fields.iconMatchData->GetIconOf(iconKey), false, std::move(onAnimationFinished));
}

void FloatingTextController::Show(int amount, CurrencyType currencyType, Vec3 position) {
  ShowGain(std::to_string(amount), currencyType, position);
}

void FloatingTextController::Show(float amount, CurrencyType currencyType, Vec3 position, Ref<SceneObject> source) {
  std::vector<Ref<FloatingTextBehaviour>>& incomes = Instance()->_incomes;
  if (source) {
    // This is the one place where the list shrinks. Without it, each income with a source would
    // add an entry for good.
    std::erase_if(incomes, [](const Ref<FloatingTextBehaviour>& text) { return !text || !text->IsActiveAndEnabled(); });
    for (const Ref<FloatingTextBehaviour>& text : incomes) {
      if (text->Source() == source) text->GiveWay();
    }
  }
  // The new copy joins the list only after the loop above, so it never gives way to itself.
  // Without a source it is not listed, and later incomes leave it alone.
  const Ref<FloatingTextBehaviour> copy = ShowGain(FixedText(amount, 1), currencyType, position);
  if (!source) return;
  copy->SetSource(source);
  incomes.push_back(copy);
}

}  // namespace battle
