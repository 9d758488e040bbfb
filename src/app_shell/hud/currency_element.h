#pragma once

#include <utility>

#include "app_shell/layer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/callback.h"
#include "engine/ui/text.h"
#include "game_data/value_sets.h"

namespace app_shell {

/// Shows the player's gold or diamonds, and counts to the new amount whenever that changes.
class CurrencyElement final : public Component {
 public:
  struct Fields {
    game_data::CurrencyType currencyType = game_data::CurrencyType::Gold;
    Ref<Text> currencyText;
    /// The counter's body, which shakes and slides.
    Ref<SceneObject> coinContainer;
    /// Where it rests after a slide.
    Ref<SceneObject> tweenLeftParent;
    Ref<SceneObject> tweenRightParent;
    /// Each step of a count up by a real gain. The trickle of income counts in silence.
    Sound countSound;
  };

  explicit CurrencyElement(Fields fields) : _fields(std::move(fields)) {}

  /// Gold is rounded down.
  int CurrencyAmount() const;

  void UpdateCoin();
  void ShakeElement();
  /// Nothing happens if it has slid that way already.
  void TweenLeftCoinView();
  void TweenRightCoinView();

 private:
  enum class CoinBarPos { None, CoinBarLeft, CoinBarRight };

  void Start() override;
  void OnSessionStarted();

  bool IsGold() const { return _fields.currencyType == game_data::CurrencyType::Gold; }
  void Show(int amount) const;
  void Settle();
  void Slide(CoinBarPos side);

  Fields _fields;
  CoinBarPos _coinBarPos = CoinBarPos::None;
  /// The amount that the counter last settled on, from which the next count starts.
  int _currentCoin = 0;
  /// Made once, since every change of the amount hands it on.
  Action _settle{this, &CurrencyElement::Settle};
};

}  // namespace app_shell
