/*
 * Builds one currency's counter in its corner of the parent, then adds the component that runs it,
 * with references to the amount, the pill and two empty marks beside it.
 */
#include "content/screens/currency_counter.h"

#include "app_shell/hud/currency_element.h"
#include "content/models/model_parts.h"
#include "content/sounds.h"
#include "content/ui/kit.h"

namespace content {

SceneObject& AddCurrencyCounter(SceneObject& parent, game_data::CurrencyType currency) {
  // The Left and Right marks have no size and lie 300 units to either side of the counter's
  // middle.
  constexpr Vec2 kSlide{300, 0};
  // Anything other than gold gets the diamonds' corner, name and icon, so a third currency would
  // need a case of its own here.
  const bool isGold = currency == game_data::CurrencyType::Gold;
  const Placement corner = isGold ? kit::At(anchor::kTopLeft, {185, kTopRow}, kit::kCounterSize)
                                  : kit::At(anchor::kTopRight, {-175, kTopRow}, kit::kCounterSize);
  SceneObject& counter = AddElement(parent, isGold ? "Gold Counter" : "Diamond Counter", corner);
  const kit::CounterParts parts =
      kit::AddCounter(counter, kit::At({}, kit::kCounterSize), isGold ? "icons/gold" : "icons/diamond");
  counter.Add<app_shell::CurrencyElement>({.currencyType = currency,
                                           .currencyText = parts.amount,
                                           .coinContainer = parts.pill,
                                           .tweenLeftParent = AddElement(counter, "Left", kit::At(-kSlide, {})),
                                           .tweenRightParent = AddElement(counter, "Right", kit::At(kSlide, {})),
                                           .countSound = Shared<CoinTick>()});
  return counter;
}

}  // namespace content
