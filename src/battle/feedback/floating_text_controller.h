#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "battle/layer.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/resources.h"
#include "foundation/core/singleton_behaviour.h"
#include "game_data/value_sets.h"

namespace game_data {
class IconMatchData;
}  // namespace game_data

namespace battle {

class FloatingTextBehaviour;

/// Shows gains where they happen, as texts that rise and fade. It sits on a screen canvas.
class FloatingTextController final : public foundation::SingletonBehaviour<FloatingTextController> {
 public:
  struct Fields {
    /// Each has a `FloatingTextBehaviour` at its root.
    Ref<Template> worldPositionText;
    Ref<Template> screenPositionText;
    Asset<game_data::IconMatchData> iconMatchData;
  };

  explicit FloatingTextController(Fields fields) : _fields(std::move(fields)) {}

  /// The text goes with the level. A key that has no icon shows none.
  static Ref<FloatingTextBehaviour> Show(std::string_view text, Color color, Vec3 worldPosition,
                                         std::string_view iconKey = {}, Action onAnimationFinished = {});
  static void Show(std::string_view text, Color color, Vec2 screenPosition, std::string_view iconKey = {},
                   Action onAnimationFinished = {});

  /// Enough texts for as many as can rise at once.
  static void FillPools();

  /// "+25", in the currency's colour and with its icon.
  static void Show(int amount, game_data::CurrencyType currencyType, Vec3 position);
  /// "+1.5", or "+2.0". With a source, such as a castle whose income comes more often than a text lasts, the text
  /// before it from there gives way, so that the income never shows twice.
  static void Show(float amount, game_data::CurrencyType currencyType, Vec3 position, Ref<SceneObject> source = {});

 private:
  Fields _fields;
  /// The texts of income that it has shown with a source, those that have gone back to their pool too.
  std::vector<Ref<FloatingTextBehaviour>> _incomes;
};

}  // namespace battle
