#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "app_shell/navigation/popup_view.h"
#include "engine/scene/template.h"

namespace app_shell {

class OutOfGameUpgradeElement;

/// The main menu's shop: the whole track of permanent upgrades, of which only the next one can be bought.
/// Its rows are built at the first opening.
class OutOfGameUpgradesPopup final : public PopupView {
 public:
  struct Fields {
    PopupView::Fields popup;
    Ref<Template> elementTemplate;
    /// The content of a scroll view, anchored along its top edge. It lines the rows up.
    Ref<RectTransform> panel;
  };

  static constexpr std::string_view kContentType = "OutOfGameUpgradesPopup";
  /// From one row to the next.
  static constexpr int kRowHeight = 151;

  explicit OutOfGameUpgradesPopup(Fields fields) : PopupView(fields.popup), _fields(std::move(fields)) {}

  /// In the order in which they are bought.
  std::span<const Ref<OutOfGameUpgradeElement>> Elements() const { return _elements; }

  void Close() override;
  /// The share of its track that the scrollbar's handle takes.
  void SetScrollSize(float size) const;

 private:
  void Open(const std::shared_ptr<PopupParams>& popupParams) override;

  void BuildRows();
  void SetPanelSize(int sizePerItem) const;
  void OfferNextRow();
  void ScrollToNextRow() const;

  Fields _fields;
  std::vector<Ref<OutOfGameUpgradeElement>> _elements;
  /// Listens to the row on offer.
  Scope _offer;
  bool _initialized = false;
};

}  // namespace app_shell
