/*
 * Lays out the loading screen and the main menu below a root that the caller hands over, then adds
 * the view component to that root and returns it. The menu first builds its stage, then sorts its
 * elements into decor at the back and controls in front. Elements that must stay usable while a
 * popup is open go through LiftAboveDim, which needs the root to hang below a canvas that already
 * carries the BlackenManager.
 */
#include "content/screens/main_menu.h"

#include <cmath>

#include "app_shell/panels/loading_panel.h"
#include "app_shell/panels/main_menu_panel.h"
#include "app_shell/panels/menu_buttons.h"
#include "app_shell/popups/coming_soon_popup.h"
#include "app_shell/popups/map_popup.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "content/screens/currency_counter.h"
#include "content/screens/menu_stage.h"
#include "content/screens/screens.h"
#include "content/ui/kit.h"
#include "content/ui/spinner.h"
#include "engine/time/time.h"

namespace content {
namespace {

using namespace kit;
using app_shell::ComingSoonPopup;
using app_shell::MapPopup;
using app_shell::OutOfGameUpgradesPopup;

/// Swells and sinks a little, to ask for a press.
class Beckon final : public Component {
  // The scale runs between 0.975 and 1.025, and a full swing takes 2 pi / 4, or about 1.6 seconds.
  // It replaces the object's whole local scale, so the object can't keep another scale of its own.
  void Update() override {
    constexpr float kSwell = 0.025f;
    constexpr double kRadiansPerSecond = 4;
    Object().SetLocalScale(Vec3(1 + kSwell * static_cast<float>(std::sin(Time::RealNow() * kRadiansPerSecond))));
  }
};

void AddTitle(SceneObject& parent, Vec2 anchor, Vec2 position, float size) {
  AddLabel(parent, At(anchor, position, {1000, 1.3f * size}), "DUNCREST", {.size = size, .color = palette::kGold});
}

/// Darkens the lower edge of the screen, so that the buttons stand out from any landscape.
void AddFootShade(SceneObject& root) {
  SceneObject& shade = AddElement(root, "Shade", FromBottom(0, 560));
  shade.Add<Image>({.sprite = Sprite::Load("effects/fade"), .color = palette::kInk.WithAlpha(0.6f)});
  // Half a turn puts the sprite's upper end at the bottom; the loading screen uses the same sprite
  // unturned for its sky.
  shade.SetLocalRotation(AngleAxis(180, kForward));
}

void AddBattleButton(SceneObject& bar) {
  const ButtonParts parts = AddBlankButton(bar, "Battle", At({0, 10}, {520, 250}), Tone::Yellow);
  AddIcon(*parts.face, At(anchor::kLeft, {88, 0}, {140, 140}), "icons/swords");
  AddLabel(*parts.face, Fill({.left = 156, .right = 24}), "BATTLE", {.size = 78});
  parts.button->Object().Add<Beckon>();
  parts.button->Object().Add<app_shell::BattleButton>({.button = parts.button});
}

void AddButtonBar(SceneObject& root) {
  constexpr Vec2 kSideSize{230, 220};
  // Mirrored for the left button. The side buttons cover 280 to 510 from the middle, next to a
  // battle button that ends at 260 and inside the bar's half width of 520.
  constexpr Vec2 kSide{395, -5};
  SceneObject& bar = AddElement(root, "Buttons", At(anchor::kBottom, {0, 170}, {1040, 270}));
  AddBattleButton(bar);
  Button& upgrades =
      *AddIconButton(bar, "Upgrades", At({-kSide.x, kSide.y}, kSideSize), Tone::Green, "icons/upgrade", "Upgrades")
           .button;
  upgrades.Object().Add<app_shell::UpgradeButton>({.button = upgrades, .exclamationMark = AddBadge(upgrades.Object())});
  Button& map = *AddIconButton(bar, "Map", At(kSide, kSideSize), Tone::Blue, "icons/map", "Map").button;
  map.Object().Add<app_shell::MapButton>({.button = map});
  LiftAboveDim(bar, {OutOfGameUpgradesPopup::kContentType, MapPopup::kContentType, ComingSoonPopup::kContentType});
}

void AddLockedButton(SceneObject& root) {
  const Placement corner = At(anchor::kTopLeft, {105, -110}, {150, 160});
  Button& locked = *AddIconButton(root, "Locked", corner, Tone::Grey, "icons/lock", "Soon").button;
  locked.Object().Add<app_shell::LockedButton>({.button = locked});
  // Named for this popup alone, so the button stays under the dim while the map or the upgrades
  // are open.
  LiftAboveDim(locked.Object(), {ComingSoonPopup::kContentType});
}

}  // namespace

app_shell::PanelView& BuildLoadingPanel(SceneObject& root) {
  // Shared by the rays and the emblem, so that they stay concentric.
  constexpr Vec2 kEmblem{0, 230};
  AddBackdrop(root, palette::kInk);
  AddElement(root, "Sky").Add<Image>({.sprite = Sprite::Load("effects/fade"), .color = palette::kBlue});
  AddRays(root, At(kEmblem, {1500, 1500}), kWhite.WithAlpha(0.35f));
  AddIcon(root, At(kEmblem, {640, 640}), "scenes/emblem");
  AddTitle(root, anchor::kCenter, {0, -200}, 160);
  AddSpinner(root, At(anchor::kBottom, {0, 330}, {130, 130}));
  AddLabel(root, FromBottom(160, 80), "Loading...", {.size = 48});
  return root.Add<app_shell::LoadingPanel>();
}

app_shell::PanelView& BuildMainMenuPanel(SceneObject& root) {
  const MenuStage stage = BuildMenuStage();
  // What is lifted above the dim comes back as a first child, so it needs a parent of its own to stay in front.
  SceneObject& decor = AddElement(root, "Decor");
  SceneObject& controls = AddElement(root, "Controls");
  AddFootShade(decor);
  AddTitle(decor, anchor::kTop, {0, -300}, 150);
  Text& level = AddRibbon(decor, anchor::kBottom, {0, 392}, 500, Tone::Purple, {});

  AddButtonBar(controls);
  AddLockedButton(controls);
  // Diamonds are what the upgrades cost, so the count stays in view while they are open.
  LiftAboveDim(AddCurrencyCounter(controls, game_data::CurrencyType::Diamond), {OutOfGameUpgradesPopup::kContentType});
  return root.Add<app_shell::MainMenuPanel>(
      {.castleCamera = stage.camera, .environment = stage.scenery, .levelText = level});
}

}  // namespace content
