/*
 * Builds the settings popup: a frame with a row for sound, a row for vibration and a restart
 * button. Both sliders go to the popup's view, and so do the vibration icons. The view is given no
 * field for the sound icons, so they are tied to their slider's click here.
 */
#include "content/screens/settings_popup.h"

#include <string>

#include "app_shell/popups/settings_popup.h"
#include "content/ui/kit.h"

namespace content {
namespace {

using namespace kit;

struct SettingRow {
  Ref<app_shell::SliderButton> slider;
  Ref<SceneObject> onIcon;
  Ref<SceneObject> offIcon;
};

/// `picture` has a twin that ends in "_off".
SettingRow AddSettingRow(SceneObject& body, float gap, const std::string& name, const std::string& picture) {
  SceneObject& well = AddPanel(body, FromTop(gap, 180), "frames/well").Object();
  const Placement iconPlace = At(anchor::kLeft, {96, 0}, {116, 116});
  // Spans 180 to 500 from the left, clear of the icon, which ends at 154.
  AddLabel(well, At(anchor::kLeft, {340, 0}, {320, 90}), name, {.size = kButtonSize, .align = HorizontalAlign::Left});
  const SwitchParts parts = AddSwitch(well, name, anchor::kRight, {-144, 0});
  auto& slider = parts.button->Object().Add<app_shell::SliderButton>({.button = parts.button,
                                                                      .activeImage = parts.fill,
                                                                      .enabledPosition = parts.onPosition,
                                                                      .disabledPosition = parts.offPosition,
                                                                      .enabledKnob = parts.onKnob,
                                                                      .disabledKnob = parts.offKnob});
  // Filled by position, and the two icons share a type, so a swap would still compile; the plain
  // picture comes first.
  return {slider, AddIcon(well, iconPlace, picture).Object(), AddIcon(well, iconPlace, picture + "_off").Object()};
}

// Both icons are set from the slider's state rather than flipped, so they can't drift from it. The
// row is captured by value because the caller's copy is gone by the time of a click.
void LetIconsFollowSwitch(const SettingRow& row) {
  row.slider->Clicked().Add(row.slider, [row] {
    row.onIcon->SetActive(row.slider->IsEnabled());
    row.offIcon->SetActive(!row.slider->IsEnabled());
  });
}

Ref<Button> AddRestartButton(SceneObject& body) {
  const ButtonParts parts = AddBlankButton(body, "Restart", At(anchor::kBottom, {0, 90}, {520, 170}), Tone::Blue);
  AddIcon(*parts.face, At({-150, 0}, {96, 96}), "icons/restart");
  AddLabel(*parts.face, At({56, 0}, {290, 100}), "Restart", {.size = 64});
  return parts.button;
}

}  // namespace

app_shell::PopupView& BuildSettingsPopup(SceneObject& root) {
  const PopupParts frame = AddPopupFrame(root, At({}, {880, 840}), "Settings");
  const SettingRow sound = AddSettingRow(*frame.body, 10, "Sound", "icons/sound");
  // The first row ends at 10 + 180 = 190, so this one leaves a gap of 25.
  const SettingRow haptics = AddSettingRow(*frame.body, 215, "Vibration", "icons/vibration");
  LetIconsFollowSwitch(sound);
  return root.Add<app_shell::SettingsPopup>({.popup = {.closeButton = frame.close},
                                             .restartButton = AddRestartButton(*frame.body),
                                             .enabledHapticImage = haptics.onIcon,
                                             .disabledHapticImage = haptics.offIcon,
                                             .soundSwitch = sound.slider,
                                             .hapticSwitch = haptics.slider});
}

}  // namespace content
