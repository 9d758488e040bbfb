/*
 * Builds the castle's shop as a king and a framed sheet, both parked below the screen, and gives
 * the popup's view a target for each to slide to. The sheet stacks three equal cards. A card joins
 * a portrait, a name, three stat lines and two buttons around one UpgradeSpawnElement, which
 * receives the clicks.
 */
#include "content/screens/unit_popup.h"

#include "app_shell/popups/upgrade_spawn_info_element.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "content/models/model_parts.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/ui/layout_group.h"

namespace content {
namespace {

using namespace kit;
using app_shell::UpgradeSpawnElement;
using app_shell::UpgradeSpawnInfoElement;
using app_shell::UpgradeSpawnPopup;

constexpr int kRowCount = 3;
constexpr float kRowHeight = 304;
constexpr float kRowGap = 12;
// The rows have gaps between them but none after the last: 200 + 316 * 3 - 12 = 1136 high, of
// which 200 are left for the frame.
constexpr Vec2 kSheetSize{1000, 200 + (kRowHeight + kRowGap) * kRowCount - kRowGap};

UpgradeSpawnInfoElement& AddStatLine(SceneObject& well) {
  // The width of 0 is made up by the well's layout group, which stretches its children.
  SceneObject& line = AddElement(well, "Stat", At({}, {0, 54}));
  return line.Add<UpgradeSpawnInfoElement>(
      {.name = AddNote(line, Fill({.right = 204}), "",
                       {.size = 28, .color = palette::kCream, .align = HorizontalAlign::Left}),
       .value = AddLabel(line, Fill({.left = 204}), "", {.size = 34, .align = HorizontalAlign::Right})});
}

std::vector<Ref<UpgradeSpawnInfoElement>> AddStatLines(SceneObject& card) {
  constexpr Color kWell = Color::Hex(0x4A4080);
  // Three lines of 54 need 162 of the 304 - 30 - 88 = 186 that the insets leave.
  SceneObject& well = AddPanel(card, Fill({206, 30, 254, 88}), "frames/rounded", kWell).Object();
  well.Add<LayoutGroup>({.padding = {.left = 18, .right = 18}, .stretchesChildren = true});
  return {AddStatLine(well), AddStatLine(well), AddStatLine(well)};
}

ButtonParts AddGoldButton(SceneObject& column, Tone tone, const std::string& caption) {
  return AddPriceButton(column, caption, At({}, {224, 132}), tone, "icons/gold", caption);
}

UpgradeSpawnElement::PriceButton PartsOf(const ButtonParts& button) {
  return {.button = button.button, .buttonText = button.caption, .costText = button.price, .costIcon = button.icon};
}

UpgradeSpawnElement& AddRow(SceneObject& list) {
  SceneObject& card = AddPanel(list, At({}, {0, kRowHeight}), "frames/card_white").Object();
  SceneObject& portrait =
      AddPanel(card, At(anchor::kLeft, {106, 4}, {172, 252}), "frames/rounded", palette::kDiamond).Object();
  SceneObject& buttons = AddElement(card, "Buttons", At(anchor::kRight, {-130, 5}, {224, kRowHeight}));
  buttons.Add<LayoutGroup>({.spacing = 4});
  const ButtonParts purchase = AddGoldButton(buttons, Tone::Green, "Buy");
  const ButtonParts upgrade = AddGoldButton(buttons, Tone::Blue, "Upgrade");

  auto& row = card.Add<UpgradeSpawnElement>(
      {.infoTexts = AddStatLines(card),
       .icon = AddIcon(portrait, FromTop(8, 180), "units/grunt"),
       .name = AddLabel(card, Fill({214, 218, 254, 14}), "", {.size = 52, .align = HorizontalAlign::Left}),
       .level = AddLabel(portrait, FromBottom(12, 52, 8), "", {.size = 38, .color = palette::kGold}),
       .upgrade = PartsOf(upgrade),
       .upgradeMaxText = AddLabel(*upgrade.face, Fill(), "MAX", {.size = kButtonSize}),
       .purchase = PartsOf(purchase),
       .purchaseSound = Shared<Purchase>()});
  upgrade.button->Clicked().Add(&row, &UpgradeSpawnElement::OnUpgradeClick);
  purchase.button->Clicked().Add(&row, &UpgradeSpawnElement::OnPurchaseClick);
  return row;
}

/// The element has been built out of sight, anchored to the lower edge.
UpgradeSpawnPopup::Slider SlidingTo(SceneObject& element, Vec2 position) {
  // A sibling of the element with the same anchor, so the two positions can be compared directly.
  // It has no size and draws nothing.
  SceneObject& target = AddElement(*element.Parent(), element.Name() + "Target", At(anchor::kBottom, position, {}));
  return {.element = element.Get<RectTransform>(), .target = target.Get<RectTransform>()};
}

}  // namespace

app_shell::PopupView& BuildUnitPopup(SceneObject& root) {
  constexpr float kSheetBottom = 40;
  // The height comes to 40 + 1136 + 130 = 1306, the middle of a picture 300 high. That reaches
  // down to 1156, so the sheet, which is added later and has its top at 1176, covers the lowest
  // 20.
  constexpr Vec2 kKingPlace{-360, kSheetBottom + kSheetSize.y + 130};
  // AddScreens has shrunk the root by now, but this popup slides in instead of growing.
  root.SetLocalScale(Vec3(1));
  SceneObject& king = AddIcon(root, At(anchor::kBottom, {kKingPlace.x, -400}, Vec2(300)), "kings/crown").Object();
  Placement sheetPlace = At(anchor::kBottom, {0, -kSheetSize.y - 100}, kSheetSize);
  // With the pivot at the lower edge, the position is that of the sheet's bottom: it starts at
  // -1236, with its top at -100, and comes to rest at 40.
  sheetPlace.pivot = anchor::kBottom;
  const PopupParts sheet = AddPopupFrame(root, sheetPlace, "Army");
  sheet.body->Add<LayoutGroup>({.spacing = kRowGap, .alignment = anchor::kTop, .stretchesChildren = true});

  UpgradeSpawnPopup::Fields fields{.popup = {.closeButton = sheet.close},
                                   .redMan = SlidingTo(king, kKingPlace),
                                   .background = SlidingTo(*sheet.frame, {0, kSheetBottom}),
                                   .rowStep = kRowHeight + kRowGap};
  for (int row = 0; row < kRowCount; ++row) fields.spawnElements.emplace_back(AddRow(*sheet.body));
  return root.Add<UpgradeSpawnPopup>(std::move(fields));
}

}  // namespace content
