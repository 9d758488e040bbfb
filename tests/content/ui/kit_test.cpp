/*
 * Draws the interface kit and looks at the result. One test rasterises the pictures in the assets
 * folder, and checks that they show and that icons do not run into their border. The other builds
 * a sample screen on one canvas, counts the draw calls that it takes and asks the canvas which
 * element lies under a point. The sample screen returns the parts of its popup, since the test
 * needs them for those questions.
 */
#include "content/ui/kit.h"

#include <filesystem>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "host/gl/rasterise.h"
#include "host/offscreen_display.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace content::kit {
namespace {

using KitTest = test_support::EngineTest;

TEST_F(KitTest, EveryPictureShowsAndNoIconIsCutOff) {
  const std::filesystem::path folder = _host.dataFolder / "assets/pictures";
  // Without this check an empty folder would pass, as the loop below would have nothing to test.
  ASSERT_FALSE(std::filesystem::is_empty(folder));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.is_directory()) continue;
    // The name keeps its subfolder and loses its extension, as in icons/gold; the prefix tests
    // below depend on that.
    const std::string name = file.path().lexically_relative(folder).replace_extension().string();
    const host::gl::Raster raster = host::gl::Rasterise(*Sprite::Load(name), name.starts_with("scenes/") ? -2 : 0);
    EXPECT_TRUE(std::ranges::any_of(raster.texels, [](glm::u8vec4 texel) { return texel.a > 127; })) << name;
    if (!name.starts_with("icons/")) continue;

    int strongestAtEdge = 0;
    // The width serves for both axes, so icons are expected to be square. A single loop then walks
    // all four edges.
    const int last = raster.size.x - 1;
    for (int along = 0; along <= last; ++along) {
      strongestAtEdge = std::max<int>({strongestAtEdge, raster.At(along, 0).a, raster.At(along, last).a,
                                       raster.At(0, along).a, raster.At(last, along).a});
    }
    // A faint, smoothed outline may touch the edge, but an alpha of 160 or more out of 255 counts
    // as a shape cut off.
    EXPECT_LT(strongestAtEdge, 160) << name;
  }
}

// The gap is measured from the top of the body, and a row is 210 high: with gaps of 0 and 225, the
// sampler leaves 15 between its two rows.
void AddUnitRow(SceneObject& body, float gap, std::string_view portrait, const std::string& name, bool isAffordable) {
  SceneObject& card = AddPanel(body, FromTop(gap, 210), "frames/card_white").Object();
  SceneObject& disc =
      AddPanel(card, At(anchor::kLeft, {110, 5}, {170, 160}), "frames/rounded", palette::kDiamond).Object();
  AddIcon(disc, Fill(), portrait);
  AddLabel(card, At(anchor::kLeft, {370, 55}, {300, 70}), name, {.size = 52, .align = HorizontalAlign::Left});
  AddIcon(card, At(anchor::kLeft, {242, -5}, {48, 48}), "icons/push");
  AddNote(card, At(anchor::kLeft, {410, -5}, {260, 50}), "30 <color=#2b9f2a>> 34.5</color>",
          {.size = kSmallSize, .align = HorizontalAlign::Left});
  const auto buy =
      AddPriceButton(card, "Buy", At(anchor::kRight, {-150, 0}, {250, 160}), Tone::Green, "icons/gold", "Upgrade");
  // The two cases also show the button with a short and a long price, enabled and disabled.
  buy.price->SetText(isAffordable ? "25" : "1250");
  buy.button->SetInteractable(isAffordable);
}

/// One of each piece.
PopupParts AddSampler(SceneObject& canvas) {
  AddBackdrop(canvas, Color::Hex(0x7CC95A));
  AddCounter(canvas, At(anchor::kTopLeft, {200, -90}, kCounterSize), "icons/gold").amount->SetText("12.5K");
  AddCounter(canvas, At(anchor::kTopLeft, {540, -90}, kCounterSize), "icons/diamond").amount->SetText("340");
  AddIconButton(canvas, "Settings", At(anchor::kTopRight, {-100, -95}, {132, 140}), Tone::Blue, "icons/gear");

  const PopupParts popup = AddPopupFrame(canvas, At({0, 170}, {960, 1060}), "Upgrades");
  AddUnitRow(*popup.body, 0, "units/grunt", "Pusher", true);
  AddUnitRow(*popup.body, 225, "units/archer", "Archer", false);
  SceneObject& well = AddPanel(*popup.body, FromTop(455, 160), "frames/well").Object();
  AddIcon(well, At(anchor::kLeft, {90, 0}, {100, 100}), "icons/sound");
  AddLabel(well, At({-110, 0}, {300, 80}), "Sound", {.size = kButtonSize, .align = HorizontalAlign::Left});
  AddSwitch(well, "Sound", anchor::kRight, {-140, 0});
  AddNote(*popup.body, FromTop(630, 130, 20),
          "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted later! See our <link=terms>Terms of "
          "Use</link>.",
          {.wraps = true});
  for (int place = 0; place < 4; ++place) {
    // Castles stand at x -380, -160, 60 and 280, and each flag 100 to the right of its castle, so
    // the last flag is at 380.
    const Vec2 position{-380 + 220 * place, 45};
    // The arrays here and below need an entry for each place: a loop bound above 4 would read past
    // their end.
    AddIcon(*popup.body, At(anchor::kBottom, position, {90, 90}), "icons/castle",
            std::array{palette::kBlue, palette::kRed, palette::kGold, palette::kPurple}[place]);
    AddElement(*popup.body, "Flag", At(anchor::kBottom, position + Vec2(100, 0), {88, 66}))
        .Add<Image>({.sprite = Sprite::LoadFlag(std::array{"de", "br", "jp", "us"}[place])});
  }

  AddButton(canvas, "Battle", At(anchor::kBottom, {0, 440}, {560, 200}), Tone::Yellow, "BATTLE", 88);
  AddPriceButton(canvas, "Gems", At(anchor::kBottom, {410, 440}, {220, 120}), Tone::Purple, "icons/diamond");
  AddSpeechBubble(canvas, At(anchor::kBottom, {-410, 460}, {220, 130}), "Hello!");
  const auto upgrades = AddIconButton(canvas, "Upgrades", At(anchor::kBottom, {-320, 170}, {280, 240}), Tone::Blue,
                                      "icons/upgrade", "Upgrades");
  AddBadge(upgrades.button->Object());
  AddIconButton(canvas, "Map", At(anchor::kBottom, {0, 170}, {280, 240}), Tone::Blue, "icons/map", "Map");
  AddIconButton(canvas, "Locked", At(anchor::kBottom, {320, 170}, {280, 240}), Tone::Grey, "icons/lock", "Soon");
  return popup;
}

TEST_F(KitTest, AWholeScreenIsOneDrawOverItsBackdropAndItsPopupTakesPresses) {
  _host.screen.size = {540, 960};
  SceneObject& canvas = Scene::Create("Canvas");
  canvas.Add<Canvas>();
  const PopupParts popup = AddSampler(canvas);
  RunFrames(2);
  test_support::SavePicture("kit");

  host::OffscreenDisplay display;
  display.Capture();
  // One draw is for the backdrop and one for all the rest. A piece that could not share the second
  // draw with the others would raise the count.
  EXPECT_EQ(display.DrawCalls(), 2) << "a plain colour that fills the screen has a cheaper draw of its own";
  // The middle of the close button must lead to that button, so nothing that takes presses may lie
  // over it.
  EXPECT_EQ(Canvas::PressTargetAt(popup.close->Rectangle().ScreenRect().Center()), Ref(popup.close->Object()));
  // The point comes from the body, but the element expected there is the frame.
  EXPECT_EQ(Canvas::ElementAt(Vec2(popup.body->Position())), popup.frame);
}

}  // namespace
}  // namespace content::kit
