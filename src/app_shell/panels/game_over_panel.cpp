/*
 * Carries the end of a level through a one-way run of phases, from the offer of the diamonds to
 * the report that the game is over. `Open` starts at Offered, a click leads to Claimed, the first
 * diamond to land brings Paid, and a second after the last one comes Finished, which calls
 * `onCompleted`. `Reach` makes these steps, also when the app pauses or quits, and enters the
 * skipped phases on the way, so payment and report each happen at most once in an opening.
 */
#include "app_shell/panels/game_over_panel.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/navigation/nav.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "engine/tween/tween.h"
#include "foundation/core/kov_log.h"
#include "foundation/input/input_controller.h"
#include "foundation/numbers/kilo_formatter.h"
#include "foundation/stats/player_stats.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using foundation::InputController;
using foundation::KiloFormat;

constexpr foundation::KovLog kLog("GameOverPanel", foundation::DebugLevels::Debug);

std::string LevelCaption() {
  if (InGameController::Instance()->IsTutorial()) return "Tutorial";
  return fmt::format("Lvl. {}", game_data::PlayerData::FixedPlayerLevel());
}

}  // namespace

void GameOverPanel::Open(const std::shared_ptr<PanelParams>& panelParams) {
  // The cast gives null for params that are missing or of another type, and the panel then does
  // not open. A closed panel is in the highest phase, so a pause or a quit does not touch the
  // null.
  _params = std::dynamic_pointer_cast<GameOverPanelParams>(panelParams);
  if (!_params) return kLog.Debug("Panel params required for opening the GameOverPanel.");
  // The marker -1 would otherwise be multiplied and shown, as -3 in a zone worth 3.
  if (_params->earnedDiamonds == GameOverPanelParams::kNoReward) _params->earnedDiamonds = 0;
  // A second run would add the click handlers again and list the popping elements twice.
  if (std::exchange(_isFirstOpen, false)) SetUp();

  _phase = Phase::Offered;
  _fields.levelText->SetText(LevelCaption());
  _fields.results->Initialize(_params->isSuccess, battle::SessionController::Actors());
  UpdatePanel();
  PopIn();
  Nav::Popup()->Close();
  battle::InGameCamera::Disable();
  InputController::Instance()->Toggle(false);
  PanelView::Open(panelParams);
}

void GameOverPanel::Close() {
  PanelView::Close();
  // This is the highest phase, so a tween that still calls `Reach` after the closing finds nothing
  // left to enter.
  _phase = Phase::Closed;
  _payment.Renew();
  _fields.results->Dispose();
}

void GameOverPanel::OnClosed() {
  PanelView::OnClosed();
  if (_fields.isLeaderboardActive) _fields.leaderboardTableElement->Reset();
  for (const Ref<SceneObject>& element : _shrinkedElements) element->SetLocalScale({});
  InputController::Instance()->Toggle(true);
}

void GameOverPanel::OnApplicationPause(bool paused) {
  // A paused app may never wake again. While the reward is offered, the win waits as it was saved at the victory;
  // once it is claimed, the diamonds must not be saved without the level that they were won on.
  if (paused && _phase != Phase::Offered) Reach(Phase::Finished);
}

void GameOverPanel::SetUp() {
  // The list is never empty, which `PopIn` relies on: it hangs the waking of the buttons on the
  // last element's tween.
  for (const Ref<SceneObject>& element : {Ref(_fields.results->Object()), Ref(Layout().claimButton->Object()),
                                          _fields.currencyElement, _fields.diamondCurrencyElement}) {
    RegisterShrinked(*element);
  }
  if (_fields.adsAvailable) {
    SetUpAdvertising();
  } else {
    SetUpPlain();
  }
  if (_fields.isLeaderboardActive) SetUpLeaderboard();
  _fields.movingDiamond->SetInitialTransform(Layout().initialDiamondTransform);
}

void GameOverPanel::SetUpPlain() {
  const NonAdGroup& group = _fields.uiGroupWithNoAd;
  group.groupMainObject->SetActive(true);
  group.claimButton->Clicked().Add(this, &GameOverPanel::OnClaimButtonClicked);
}

void GameOverPanel::SetUpAdvertising() {
  constexpr float kRejectDelay = 2;
  constexpr float kRejectGrowSeconds = 0.25f;
  const AdGroup& group = _fields.uiGroupWithAd;
  group.groupMainObject->SetActive(true);
  _fields.uiGroupWithNoAd.groupMainObject->SetActive(false);
  group.claimButton->Clicked().Add(this, &GameOverPanel::RequestRewardedVideo);
  _fields.rejectButton->Clicked().Add(this, &GameOverPanel::OnRejectButtonClicked);
  // It comes late, but it always comes: there is no other way out of this layout.
  _fields.rejectButton->Object().SetLocalScale({});
  tween::Scale(this, _fields.rejectButton->Object(), 1.0f, kRejectGrowSeconds).SetDelay(kRejectDelay);
  for (const MultiplierField& zone : _fields.multiplierFields) {
    zone.fieldText->SetText(fmt::format("x{}", zone.multiplierValue));
  }
}

void GameOverPanel::SetUpLeaderboard() const {
  constexpr Vec2 kPlaceWithAds{0, 165};
  constexpr Vec2 kPlainPlace{0, 50};
  SceneObject& table = _fields.leaderboardTableElement->Object();
  table.Get<RectTransform>()->SetAnchoredPosition(_fields.adsAvailable ? kPlaceWithAds : kPlainPlace);
  table.SetActive(true);
  _fields.leaderboardTableElement->Initialize();
}

void GameOverPanel::RegisterShrinked(SceneObject& element) {
  element.SetLocalScale({});
  _shrinkedElements.emplace_back(element);
}

void GameOverPanel::UpdatePanel() {
  SetButtonsInteractive(false);
  Layout().earnedDiamondAmountText->SetText(std::to_string(_params->earnedDiamonds));
  UpdateEarnedAmount(_params->earnedDiamonds);
  // Must follow `SetButtonsInteractive(false)`, which stops the gauge as well. The gauge thus
  // swings during the pop-in, while the buttons are still off.
  ToggleGauge(true);
  if (_fields.isLeaderboardActive) _fields.leaderboardTableElement->UpdateLeaderboard();
  ShowChoices(true);
}

void GameOverPanel::UpdateEarnedAmount(int earnedAmount) {
  _resultEarnedAmount = earnedAmount;
  if (_fields.adsAvailable) _fields.multipliedAmountText->SetText(KiloFormat(earnedAmount));
}

void GameOverPanel::PopIn() {
  constexpr float kSeconds = 0.2f;
  Tween popIn;
  for (const Ref<SceneObject>& element : _shrinkedElements) {
    popIn = tween::Scale(this, element, 1.0f, kSeconds).SetEase(Ease::OutExpo);
  }
  // They all end in the same frame, and the last to start wakes the buttons.
  popIn.OnComplete([this] { SetButtonsInteractive(true); });
}

void GameOverPanel::SetButtonsInteractive(bool interactive) {
  ToggleGauge(interactive);
  Layout().claimButton->SetInteractable(interactive);
  if (_fields.adsAvailable) _fields.rejectButton->SetInteractable(interactive);
}

void GameOverPanel::ShowChoices(bool shown) const {
  Layout().claimButton->Object().SetActive(shown);
  if (!_fields.adsAvailable) return;
  _fields.uiGroupWithAd.multiplierArea->SetActive(shown);
  _fields.rejectButton->Object().SetActive(shown);
}

void GameOverPanel::ToggleGauge(bool running) {
  constexpr float kSwingSeconds = 0.6f;
  if (!_fields.adsAvailable) return;
  const AdGroup& group = _fields.uiGroupWithAd;
  // An opening starts the gauge twice, in `UpdatePanel` and when the pop-in ends, so the earlier
  // swing has to go first.
  tween::Kill(group.multiplierGauge->Object());
  if (!running) return;

  // The swing begins where the gauge stands, so a restart from halfway would cover only part of
  // the zones.
  group.multiplierGauge->SetAnchoredPosition(group.multiplierGaugeStartPos->AnchoredPosition());
  tween::AnchoredMove(this, group.multiplierGauge, group.multiplierGaugeEndPos->AnchoredPosition(), kSwingSeconds)
      .SetEase(Ease::Linear)
      .SetSnapping()
      .SetLoops(Tween::kForever, Loop::BackAndForth)
      .OnRealTime()
      .OnUpdate([this] {
        // Worked out in 64 bits and capped: 500,000,000 diamonds at x5 promise 2,500,000,000,
        // which is cut to 2,147,483,647 instead of overflowing.
        const int64_t promised = int64_t{GaugeMultiplier()} * _params->earnedDiamonds;
        UpdateEarnedAmount(static_cast<int>(std::min<int64_t>(promised, std::numeric_limits<int>::max())));
      });
}

// Takes the first zone whose right end lies beyond the gauge. With ends at 100, 200 and 300 and
// values 2, 3 and 5, a gauge at 150 gives 3, and one at exactly 200 already gives 5. Past the last
// end the last value holds, and without zones it is 1.
int GameOverPanel::GaugeMultiplier() const {
  const float x = _fields.uiGroupWithAd.multiplierGauge->Object().Position().x;
  int multiplier = 1;
  for (const MultiplierField& zone : _fields.multiplierFields) {
    multiplier = zone.multiplierValue;
    if (zone.field->Object().Position().x > x) break;
  }
  return multiplier;
}

void GameOverPanel::OnClaimButtonClicked() { Reach(Phase::Claimed); }

void GameOverPanel::OnRejectButtonClicked() {
  UpdateEarnedAmount(_params->earnedDiamonds);
  Reach(Phase::Claimed);
}

// Sets `_phase` before doing the phase's work, so a call from within that work or from a late
// tween repeats nothing. If the app pauses while the diamonds fly, Claimed steps through Paid to
// Finished at once, and the first landing's `Reach(Phase::Paid)` then has nothing to do.
void GameOverPanel::Reach(Phase phase) {
  constexpr float kLingerSeconds = 1;
  while (_phase < phase) {
    _phase = static_cast<Phase>(static_cast<int>(_phase) + 1);
    const int diamonds = _params->earnedDiamonds;
    switch (_phase) {
      case Phase::Offered:
      case Phase::Closed:
        break;  // Only `Open` and `Close` enter these.
      case Phase::Claimed: {
        // The choices go at once, so that nothing is paid twice.
        SetButtonsInteractive(false);
        ShowChoices(false);
        PlayScoreAnimation(diamonds, 0, Layout().earnedDiamondAmountText);
        // With nothing to fly there is no landing to wait for. The inner call passes through Paid,
        // which adds nothing, and reports at once.
        if (diamonds <= 0) return Reach(Phase::Finished);
        const auto lingerAndFinish = [this] {
          tween::Delay(this, kLingerSeconds, [this] { Reach(Phase::Finished); }).OnScaledTime();
        };
        _fields.movingDiamond->Move({this, [this] { Reach(Phase::Paid); }}, {this, lingerAndFinish});
        break;
      }
      case Phase::Paid:
        // Comes before the payment, so that no timed save can fall between the two and store the
        // diamonds without the level.
        foundation::PlayerStats::SkipTimedSavesDuring(_payment);
        if (diamonds > 0) game_data::StatHelper::AddOutGameCurrency(diamonds);
        break;
      case Phase::Finished:
        _params->onCompleted();
        break;
    }
  }
}

// Starts fast and slows down: on the way from 120 to 0, the value is 15 after half a second.
void GameOverPanel::PlayScoreAnimation(int startValue, int endValue, Ref<Text> textToUpdate, std::string prefix,
                                       Action onScoreAnimationCompleted) {
  constexpr float kSeconds = 1;
  const auto show = [textToUpdate, prefix = std::move(prefix)](int value) {
    textToUpdate->SetText(prefix + KiloFormat(value));
  };
  tween::Value(this, startValue, endValue, kSeconds, show)
      .SetEase(Ease::OutCubic)
      .OnRealTime()
      .OnComplete(std::move(onScoreAnimationCompleted));
}

}  // namespace app_shell
