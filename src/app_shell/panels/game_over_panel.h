#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_shell/leaderboard/leaderboard_table_element.h"
#include "app_shell/navigation/panel_view.h"
#include "app_shell/panels/game_over_panel_params.h"
#include "app_shell/panels/game_over_result_element.h"
#include "app_shell/panels/moving_coin_animator.h"
#include "engine/ui/button.h"

namespace app_shell {

/// Follows every level: shows the result, lets the player collect the diamonds, and then reports that the game is
/// over. It has a plain layout with one button, and an advertising layout with a multiplier gauge.
class GameOverPanel final : public PanelView {
 public:
  /// What both layouts have.
  struct NonAdGroup {
    Ref<SceneObject> groupMainObject;
    Ref<Button> claimButton;
    Ref<Text> earnedDiamondAmountText;
    /// Where the flying diamonds start.
    Ref<RectTransform> initialDiamondTransform;
  };

  struct AdGroup : NonAdGroup {
    Ref<SceneObject> multiplierArea;
    /// Swings between the other two.
    Ref<RectTransform> multiplierGauge;
    Ref<RectTransform> multiplierGaugeStartPos;
    Ref<RectTransform> multiplierGaugeEndPos;
  };

  /// A zone of the gauge.
  struct MultiplierField {
    /// Stands at the zone's right end.
    Ref<RectTransform> field;
    Ref<Text> fieldText;
    int multiplierValue = 1;
  };

  struct Fields {
    bool adsAvailable = false;
    bool isLeaderboardActive = false;
    /// The advertising layout hides it.
    NonAdGroup uiGroupWithNoAd;
    /// The advertising layout's parts, down to `multipliedAmountText`. The plain layout never touches them, so it
    /// may go without them.
    AdGroup uiGroupWithAd;
    /// From the left.
    std::vector<MultiplierField> multiplierFields;
    /// These two belong to the advertising layout's object.
    Ref<Button> rejectButton;
    Ref<Text> multipliedAmountText;
    Ref<SceneObject> currencyElement;
    Ref<SceneObject> diamondCurrencyElement;
    Ref<MovingCoinAnimator> movingDiamond;
    Ref<GameOverResultElement> results;
    Ref<Text> levelText;
    Ref<app_shell::LeaderboardTableElement> leaderboardTableElement;
  };

  explicit GameOverPanel(Fields fields) : _fields(std::move(fields)) {}

  Ref<app_shell::LeaderboardTableElement> LeaderboardTableElement() const { return _fields.leaderboardTableElement; }
  /// What the gauge promises. Only the unmultiplied amount is ever paid.
  int ResultEarnedAmount() const { return _resultEarnedAmount; }
  void UpdateEarnedAmount(int earnedAmount);

  void Close() override;
  void OnClosed() override;

  void OnClaimButtonClicked();
  void OnRejectButtonClicked();
  /// The game has no advertising network: these two do nothing.
  void RequestRewardedVideo() {}
  void OnAdResulted(bool /*isRewardedWatched*/) {}

  /// Counts from one number to the other in a real second.
  void PlayScoreAnimation(int startValue, int endValue, Ref<Text> textToUpdate, std::string prefix = {},
                          Action onScoreAnimationCompleted = {});

 private:
  /// An opening goes through them in this order, and a closing ends it.
  enum class Phase { Offered, Claimed, Paid, Finished, Closed };

  void Open(const std::shared_ptr<PanelParams>& panelParams) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Reach(Phase::Finished); }

  const NonAdGroup& Layout() const { return _fields.adsAvailable ? _fields.uiGroupWithAd : _fields.uiGroupWithNoAd; }

  /// Once, at the first opening, with a part of its own for each layout.
  void SetUp();
  void SetUpPlain();
  void SetUpAdvertising();
  void SetUpLeaderboard() const;
  void RegisterShrinked(SceneObject& element);

  void UpdatePanel();
  void PopIn();
  void SetButtonsInteractive(bool interactive);
  void ShowChoices(bool shown) const;
  void ToggleGauge(bool running);
  int GaugeMultiplier() const;

  /// Enters each phase after the present one, up to that one: the panel's only way forward.
  void Reach(Phase phase);

  Fields _fields;
  std::shared_ptr<GameOverPanelParams> _params;
  /// What pops in at each opening.
  std::vector<Ref<SceneObject>> _shrinkedElements;
  Phase _phase = Phase::Closed;
  /// From the payment until the panel closes, by when the level that earned it has been counted too.
  Scope _payment;
  bool _isFirstOpen = true;
  int _resultEarnedAmount = 0;
};

}  // namespace app_shell
