/*
 * Shows one of two balances, gold or the out-of-game currency, and counts towards each new amount.
 * A change of the stat starts a one-second count from the last settled amount; Settle, scheduled
 * for the same time, makes the true balance both the text and the next starting point. Apart from
 * that, the coin container shakes when funds are short and slides between two places.
 */
#include "app_shell/hud/currency_element.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "app_shell/flow/game_controller.h"
#include "battle/session/session_controller.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "foundation/numbers/kilo_formatter.h"
#include "foundation/routines/coroutine_controller.h"
#include "game_data/player/player_data.h"

namespace app_shell {

using foundation::CoroutineController;
using game_data::PlayerData;
using game_data::StatKeys;

namespace {

/// The income, a few gold a second, counts in silence.
constexpr int kLeastTickingGold = 10;

}  // namespace

int CurrencyElement::CurrencyAmount() const {
  // Gold is rounded down: 12.9 counts as 12.
  return IsGold() ? SaturatingCast(std::floor(PlayerData::CurrencyAmount())) : PlayerData::PlayerOutOfGameCurrency();
}

void CurrencyElement::Start() {
  Settle();
  const std::string_view key = IsGold() ? StatKeys::kCurrencyAmount : StatKeys::kPlayerOutOfGameCurrency;
  PlayerData::Stats()[key]->Changed().Add(this, &CurrencyElement::UpdateCoin);
  GameController::InsufficientFundOccured().Add(this, &CurrencyElement::ShakeElement);
  battle::SessionController::SessionStarted().Add(this, &CurrencyElement::OnSessionStarted);
}

void CurrencyElement::OnSessionStarted() {
  if (IsGold()) Show(0);
}

void CurrencyElement::Show(int amount) const { _fields.currencyText->SetText(foundation::KiloFormat(amount)); }

void CurrencyElement::UpdateCoin() {
  constexpr float kCountSeconds = 1;
  const int target = CurrencyAmount();
  // Wide: a spoilt save may hold any amount.
  const int64_t gain = int64_t{target} - _currentCoin;
  // A gold gain of 9 is silent and one of 10 ticks; the other currency ticks from a gain of 1, and
  // a loss is silent for both.
  const bool ticks = gain > 0 && (!IsGold() || gain >= kLeastTickingGold);
  // The callback remembers the number it last showed, so an update that repeats the same whole
  // number makes no sound.
  tween::Value(this, _currentCoin, target, kCountSeconds, [this, ticks, shown = _currentCoin](int counter) mutable {
    if (ticks && std::exchange(shown, counter) != counter) Audio::Play(_fields.countSound);
    Show(counter);
  });
  // This also finishes a count that a change of level has cut short.
  CoroutineController::DoAfterGivenTime(kCountSeconds, _settle);
}

void CurrencyElement::Settle() {
  _currentCoin = CurrencyAmount();
  Show(_currentCoin);
}

void CurrencyElement::ShakeElement() {
  constexpr float kDegrees = 5;
  constexpr float kSwingSeconds = 0.1f;
  constexpr int kSwings = 3;
  const Ref<SceneObject> container = _fields.coinContainer;
  // Finishes a shake still under way, so that its completion cannot straighten the container in
  // the middle of the new one.
  tween::Complete(container);
  container->SetLocalRotation(AngleAxis(kDegrees, kForward));
  tween::LocalRotate(this, container, AngleAxis(-kDegrees, kForward), kSwingSeconds)
      .SetLoops(kSwings)
      .OnComplete([container] { container->SetLocalRotation({}); });
}

void CurrencyElement::TweenLeftCoinView() { Slide(CoinBarPos::CoinBarLeft); }

void CurrencyElement::TweenRightCoinView() { Slide(CoinBarPos::CoinBarRight); }

void CurrencyElement::Slide(CoinBarPos side) {
  constexpr float kDistance = 300;
  constexpr float kSlideSeconds = 0.75f;
  constexpr float kRestDelay = 0.1f;
  // Stores the new side and tests the old one in one step. Without the return, a repeated call for
  // the same side would push the container another 300 along.
  if (std::exchange(_coinBarPos, side) == side) return;

  const bool isLeft = side == CoinBarPos::CoinBarLeft;
  const Ref<SceneObject> container = _fields.coinContainer;
  const Ref<SceneObject> place = isLeft ? _fields.tweenLeftParent : _fields.tweenRightParent;
  const Action rest(this, [container, place] { container->SetPosition(place->Position()); });
  // From a local x of 100, a slide left ends at -200 and one to the right at 400. The position of
  // the place itself is applied 0.1 seconds after that and settles any difference.
  const float end = container->LocalPosition().x + (isLeft ? -kDistance : kDistance);
  tween::LocalMoveAxis(this, container, tween::Axis::X, end, kSlideSeconds)
      .SetSnapping()
      .SetEase(isLeft ? Ease::OutBack : Ease::InBack)
      .OnComplete([rest] { CoroutineController::DoAfterGivenTime(kRestDelay, rest); });
}

}  // namespace app_shell
