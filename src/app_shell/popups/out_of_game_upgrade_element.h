#pragma once

#include <array>
#include <string>
#include <utility>

#include "app_shell/layer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game_data {
struct UIOutStatDO;
}  // namespace game_data

namespace app_shell {

/// One purchase on the track of permanent upgrades: bought, on sale, too dear or locked. Each state has a button,
/// a caption and an icon of its own.
class OutOfGameUpgradeElement final : public Component {
 public:
  /// A milestone is the last upgrade of a round, not yet bought.
  enum class Look { Bought = 0, Plain = 1, Milestone = 2 };
  /// By `Look`.
  using Sprites = std::array<Asset<Sprite>, 3>;
  enum class State { Bought, OnSale, TooDear, Locked };
  /// By `State`.
  using Captions = std::array<std::string, 4>;

  struct Fields {
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Image> buttonImage;
    Ref<Image> lock;
    Ref<Image> diamond;
    Ref<Button> button;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> costText;
    /// Above the price or the lock.
    Ref<Text> caption;
    Sprites bgs;
    Sprites buttons;
    Sprites diamonds;
    /// The button of a row that cannot be bought yet: locked, or dearer than the diamonds.
    Asset<Sprite> lockedButton;
    Captions captions;
    Sound purchaseSound;
    /// A press on a price that the diamonds do not pay yet. A locked or bought row's button is not pressed at all.
    Sound refusedSound;
  };

  explicit OutOfGameUpgradeElement(Fields fields) : _fields(std::move(fields)) {}

  /// Raised once it has been paid for and counted.
  Event<OutOfGameUpgradeElement&>& Purchased() { return _purchased; }

  /// Which purchase it is, from 1.
  int Level() const { return _level; }
  Button& PurchaseButton() const { return *_fields.button; }

  void Setup(const game_data::UIOutStatDO& stat);
  /// For a row that is not bought.
  void SetLock(bool locked);
  /// Shows whether the player can afford it.
  void CheckPrice() const;
  void OnPurchaseButtonClick();
  State CurrentState() const;

 private:
  bool IsAffordable() const;
  void SetUIToIndex(Look look);
  /// The button, the caption and the card of the current state.
  void ShowState() const;

  Fields _fields;
  Event<OutOfGameUpgradeElement&> _purchased;
  /// Diamonds.
  int _cost = 0;
  int _level = 0;
  Look _look = Look::Plain;
  bool _locked = false;
};

}  // namespace app_shell
