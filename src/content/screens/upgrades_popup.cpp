/*
 * Builds the upgrades popup: a frame around a masked, scrolling list with a scrollbar beside it.
 * BuildRow is not called here but registered as a template, and the view receives that template
 * together with the empty list. A row carries the sprites and captions for its different states,
 * and its buy button calls the element on the same row.
 */
#include "content/screens/upgrades_popup.h"

#include "app_shell/popups/out_of_game_upgrade_element.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "content/models/model_parts.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/scene/resources.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"

namespace content {
namespace {

using namespace kit;
using app_shell::OutOfGameUpgradeElement;
using app_shell::OutOfGameUpgradesPopup;

constexpr float kRowGap = 8;
constexpr float kScrollbarRoom = 36;

void BuildRow(SceneObject& row) {
  // One gap shorter than the popup's kRowHeight, as the list adds the gap back between rows: the
  // distance from row to row is then exactly kRowHeight.
  row.Add<RectTransform>(At({}, {0, OutOfGameUpgradesPopup::kRowHeight - kRowGap}));
  // Added first, so that the rest of the row is drawn over it.
  const Ref background = AddPanel(row, Fill(), "frames/card_blue");
  const ButtonParts buy =
      AddPriceButton(row, "Buy", At(anchor::kRight, {-120, 4}, {204, 112}), Tone::Green, "icons/diamond", "Buy");
  const Asset<Sprite> diamond = buy.icon->GetSprite();
  // The entries line up by position: first grey card, well, check and "Owned", then blue, green,
  // diamond and "Buy", then gold, purple, diamond and "Need". "Locked" is a fourth caption, and
  // its button has a field of its own.
  auto& element = row.Add<OutOfGameUpgradeElement>(
      {.background = background,
       .icon = AddIcon(row, At(anchor::kLeft, {76, 5}, {104, 104}), "icons/upgrade"),
       .buttonImage = buy.background,
       .lock = AddIcon(*buy.face, At({0.5f, 0.28f}, {}, {58, 58}), "icons/lock"),
       .diamond = buy.icon,
       .button = buy.button,
       .title = AddLabel(row, Fill({146, 72, 232, 12}), "", {.align = HorizontalAlign::Left}),
       .description = AddNote(row, Fill({146, 24, 232, 74}), "", {.size = kSmallSize, .align = HorizontalAlign::Left}),
       .costText = buy.price,
       .caption = buy.caption,
       .bgs = {Sprite::Load("frames/card_grey"), Sprite::Load("frames/card_blue"), Sprite::Load("frames/card_gold")},
       .buttons = {Sprite::Load("frames/well"), ButtonSprite(Tone::Green), ButtonSprite(Tone::Purple)},
       .diamonds = {Sprite::Load("icons/check"), diamond, diamond},
       .lockedButton = ButtonSprite(Tone::Grey),
       .captions = {"Owned", "Buy", "Need", "Locked"},
       .purchaseSound = Shared<Purchase>(),
       .refusedSound = Shared<Denied>()});
  // The lock was added to the face just above, and has to be there to be found.
  buy.face->FindChild("lock")->SetActive(false);
  buy.button->Clicked().Add(&element, &OutOfGameUpgradeElement::OnPurchaseButtonClick);
}

void AddScrollbar(SceneObject& body, ScrollView& view) {
  constexpr float kWidth = 24;
  const auto addBar = [](SceneObject& parent, std::string name, const Placement& placement, Color color) -> Image& {
    return AddElement(parent, std::move(name), placement)
        .Add<Image>({.sprite = Sprite::Load("frames/rounded"),
                     .mode = ImageMode::Sliced,
                     .color = color,
                     .borderScale = 0.37f});
  };
  // Anchored along the right edge over the full height. Half the width inwards makes the bar flush
  // with the edge, and of the 36 kept free 12 remain as a gap.
  const Placement side{.anchorMin = anchor::kBottomRight,
                       .anchorMax = anchor::kTopRight,
                       .position = {-kWidth / 2, 0},
                       .sizeDelta = {kWidth, 0}};
  SceneObject& track = addBar(body, "Scrollbar", side, palette::kInk.WithAlpha(0.15f)).Object();
  track.Add<Scrollbar>({.view = view, .handle = addBar(track, "Handle", Fill(), palette::kOrange).Rectangle()});
}

/// Gives the list's content.
RectTransform& AddList(SceneObject& body) {
  SceneObject& window = AddElement(body, "Window", Fill({.right = kScrollbarRoom}));
  window.Add<RectMask>();
  auto& rows =
      AddElement(window, "Rows", FromTop(0, 0)).Add<LayoutGroup>({.spacing = kRowGap, .stretchesChildren = true});
  // The bar goes into the body, not into the window, so the mask doesn't cut it off.
  AddScrollbar(body, window.Add<ScrollView>({.content = rows.Rectangle()}));
  return rows.Rectangle();
}

}  // namespace

app_shell::PopupView& BuildUpgradesPopup(SceneObject& root) {
  const PopupParts popup = AddPopupFrame(root, At({0, 64}, {1000, 1344}), "Upgrades", Tone::Blue);
  return root.Add<OutOfGameUpgradesPopup>({.popup = {.closeButton = popup.close},
                                           .elementTemplate = Resources::AddTemplate("Screens/UpgradeRow", BuildRow),
                                           .panel = AddList(*popup.body)});
}

}  // namespace content
