/*
 * Builds a row for each permanent upgrade once, then keeps one row on offer. The player's upgrade
 * level decides which: each opening unlocks that row and scrolls to it, and its purchase event
 * moves the offer on to the next.
 */
#include "app_shell/popups/out_of_game_upgrades_popup.h"

#include <algorithm>

#include "app_shell/popups/out_of_game_upgrade_element.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/scrollbar.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

// The number of upgrades bought doubles as the index of the next row: after three purchases it is
// 3, the fourth row. A negative level counts as none bought.
int NextRowIndex() { return std::max(game_data::PlayerData::PlayerOutOfGameUpgradeLevel(), 0); }

}  // namespace

void OutOfGameUpgradesPopup::Open(const std::shared_ptr<PopupParams>& popupParams) {
  if (!std::exchange(_initialized, true)) BuildRows();
  OfferNextRow();
  ScrollToNextRow();
  PopupView::Open(popupParams);
}

void OutOfGameUpgradesPopup::Close() {
  PopupView::Close();
  // Drops the listener on the row on offer; the next opening adds it again.
  _offer.Renew();
}

void OutOfGameUpgradesPopup::BuildRows() {
  for (const game_data::UIOutStatDO& stat : game_data::StatHelper::GetOutStats()) {
    const auto row = _fields.elementTemplate->Instantiate(_fields.panel->Object()).Get<OutOfGameUpgradeElement>();
    row->Setup(stat);
    // The size before the push is this row's own index. With 3 as the next index, rows from index
    // 4 on are locked.
    if (std::ssize(_elements) > NextRowIndex()) row->SetLock(true);
    _elements.push_back(row);
  }
  SetPanelSize(kRowHeight);

  // By then the scrollbar has sized its handle to the new content, and leaves it alone.
  constexpr float kSettleSeconds = 6 * Time::kPhysicsStep;
  constexpr float kHandleSize = 0.015f;
  tween::Delay(this, kSettleSeconds, [this] { SetScrollSize(kHandleSize); });
}

void OutOfGameUpgradesPopup::SetPanelSize(int sizePerItem) const {
  const int height = sizePerItem * static_cast<int>(_elements.size());
  _fields.panel->SetSizeDelta({0, height});
  // Ten rows of 151 give a height of 1510 and a position of -755, half the height down.
  _fields.panel->SetAnchoredPosition({0, -height / 2});
}

void OutOfGameUpgradesPopup::SetScrollSize(float size) const { Object().GetInChildren<Scrollbar>()->SetSize(size); }

void OutOfGameUpgradesPopup::OfferNextRow() {
  _offer.Renew();
  // With the whole track bought there is no row left to offer.
  if (NextRowIndex() >= std::ssize(_elements)) return;
  OutOfGameUpgradeElement& row = *_elements[NextRowIndex()];
  row.SetLock(false);
  row.Purchased().Add(_offer, [this] { OfferNextRow(); });
}

void OutOfGameUpgradesPopup::ScrollToNextRow() const {
  constexpr int kRowsAbove = 2;
  ScrollView& view = *_fields.panel->Object().GetInParent<ScrollView>();
  const float rowsOutOfView = static_cast<float>(_elements.size()) * (1 - view.VisibleShare());
  // With 20 rows and a quarter of them visible, 15 are out of view; for next index 8 the progress
  // is (8 - 2) / 15 = 0.4.
  view.SetProgress(InverseLerp(0, rowsOutOfView, static_cast<float>(NextRowIndex() - kRowsAbove)));
}

}  // namespace app_shell
