/*
 * Builds the popups and overlays that stand apart from the battle. All but the loading overlay,
 * which is a bare card, start from AddNotice: it lays out the window, the picture and the message
 * and hands back their references. A builder then adds a button or a spinner where one is wanted,
 * and puts the view component on the root with the parts it works on.
 */
#include "content/screens/common_screens.h"

#include <string>
#include <string_view>
#include <utility>

#include "app_shell/overlays/ads_not_ready_overlay.h"
#include "app_shell/overlays/consent_overlay.h"
#include "app_shell/overlays/idfa_authorization_overlay.h"
#include "app_shell/overlays/loading_overlay.h"
#include "app_shell/overlays/no_internet_overlay.h"
#include "app_shell/popups/coming_soon_popup.h"
#include "app_shell/popups/update_required_popup.h"
#include "content/ui/kit.h"
#include "content/ui/spinner.h"

namespace content {
namespace {

using namespace kit;

// What differs from one notice to the next; a field left out keeps its default. The height follows
// what stands below the message: 740 with nothing there, 940 with one button, 1060 with a second
// text and two buttons.
struct Notice {
  std::string title;
  Tone tone = Tone::Yellow;
  std::string_view picture;
  std::string message;
  float height = 940;
};

// What a builder still needs once the window stands. The body is the parent for whatever goes at
// the foot.
struct NoticeParts {
  Ref<SceneObject> body;
  /// Hidden.
  Ref<Button> close;
  Ref<Image> picture;
  Ref<Text> message;
};

/// A window with a picture and a message below it, and room for a button at its foot.
NoticeParts AddNotice(SceneObject& root, Notice notice) {
  const PopupParts frame = AddPopupFrame(root, At({}, {900, notice.height}), std::move(notice.title), notice.tone);
  // Switched off, not removed: the coming soon popup still hands this button to its view.
  frame.close->Object().SetActive(false);
  // The well takes 10 to 310 from the top of the body and the message 330 to 540, so anything that
  // a builder adds has to keep below 540.
  SceneObject& well = AddPanel(*frame.body, FromTop(10, 300), "frames/well").Object();
  AddIcon(well, At({}, {290, 290}), "effects/glow");
  return {
      .body = frame.body,
      .close = frame.close,
      .picture = AddIcon(well, At({}, {230, 230}), notice.picture),
      .message = AddNote(*frame.body, FromTop(330, 210, 10), std::move(notice.message), {.size = 46, .wraps = true})};
}

// The caption serves twice, as the object's name and as the words on the button. The place is
// fixed, so two of these in one notice would lie on top of each other.
Ref<Button> AddNoticeButton(const NoticeParts& notice, const std::string& caption) {
  return AddButton(*notice.body, caption, At(anchor::kBottom, {0, 90}, {480, 170}), Tone::Green, caption, 64).button;
}

}  // namespace

app_shell::PopupView& BuildUpdateRequiredPopup(SceneObject& root) {
  const NoticeParts notice =
      AddNotice(root, {.title = "New Version",
                       .picture = "icons/download",
                       .message = "A newer Duncrest is waiting for you. Please update the game to keep playing."});
  // Added before the button, because the click handler is tied to the popup.
  auto& popup = root.Add<app_shell::UpdateRequiredPopup>();
  AddNoticeButton(notice, "Update")->Clicked().Add(popup, app_shell::UpdateRequiredPopup::OnOkButtonClicked);
  return popup;
}

app_shell::PopupView& BuildComingSoonPopup(SceneObject& root) {
  const NoticeParts notice = AddNotice(root, {.title = "Coming Soon",
                                              .tone = Tone::Purple,
                                              .picture = "icons/lock",
                                              .message = "The king's builders are still at work behind this gate.",
                                              .height = 740});
  return root.Add<app_shell::ComingSoonPopup>({.closeButton = notice.close});
}

app_shell::OverlayView& BuildLoadingOverlay(SceneObject& root) {
  SceneObject& card = AddPanel(root, At({}, {480, 440}), "frames/panel_dark").Object();
  AddSpinner(card, At({0, 55}, {190, 190}));
  AddLabel(card, FromBottom(60, 90, 30), "Loading...", {.size = kButtonSize});
  return root.Add<app_shell::LoadingOverlay>();
}

app_shell::OverlayView& BuildNoInternetOverlay(SceneObject& root) {
  const NoticeParts notice =
      AddNotice(root, {.title = "No Connection",
                       .tone = Tone::Red,
                       .picture = "icons/no_connection",
                       .message = "Please check your network. The game goes on as soon as you are back online.",
                       .height = 880});
  // The spinner stands where a notice's button would go. It is tinted after the fact, through its
  // image.
  AddSpinner(*notice.body, At(anchor::kBottom, {0, 64}, {110, 110})).Get<Image>()->SetColor(palette::kBlue);
  return root.Add<app_shell::NoInternetOverlay>();
}

app_shell::OverlayView& BuildAdsNotReadyOverlay(SceneObject& root) {
  const NoticeParts notice =
      AddNotice(root, {.title = "No Video",
                       .tone = Tone::Purple,
                       .picture = "icons/play_video",
                       .message = "There is no video to watch just now. Please try again later."});
  // No click handler is bound here: the button goes to the view as its closeButton.
  return root.Add<app_shell::AdsNotReadyOverlay>({.closeButton = AddNoticeButton(notice, "OK")});
}

app_shell::OverlayView& BuildConsentOverlay(SceneObject& root) {
  const NoticeParts notice = AddNotice(
      root, {.title = "Welcome!",
             .tone = Tone::Blue,
             .picture = "kings/crown",
             .message = "By playing you agree to our\n"
                        "<link=\"https://duncrest.example/terms\"><color=#1F74D6>Terms of Use</color></link> and "
                        "<link=\"https://duncrest.example/privacy\"><color=#1F74D6>Privacy Policy</color></link>."});
  // The links are part of the text, so the text itself has to catch the pointer for a press on
  // them to count.
  notice.message->SetCatchesPointer(true);
  const Ref<Button> ok = AddNoticeButton(notice, "OK");
  // The handler is a static function and needs no overlay, so it is tied to the button. The
  // overlay can then come last, when both the button and the text exist for its fields.
  ok->Clicked().Add(ok, app_shell::ConsentOverlay::OnOkButtonClicked);
  return root.Add<app_shell::ConsentOverlay>({.overlay = {.closeButton = ok}, .linkText = notice.message});
}

app_shell::OverlayView& BuildIDFAAuthorizationOverlay(SceneObject& root) {
  constexpr Vec2 kAllowPlace{160, 90};
  // No message is given: header and description start empty and go to the overlay by reference.
  // The description begins at 540, right where the message ends, and is 100 high, which uses up
  // most of the 120 units that this notice has over the default height.
  const NoticeParts notice =
      AddNotice(root, {.title = "Your Choice", .tone = Tone::Blue, .picture = "icons/shield", .height = 1060});
  notice.picture->SetColor(palette::kDiamond);
  AddIcon(notice.picture->Object(), At({0, 8}, {110, 110}), "icons/check");
  SceneObject& body = *notice.body;
  Text& description =
      AddNote(body, FromTop(540, 100, 10), "", {.size = 36, .color = palette::kFadedInk, .wraps = true});
  // Shares its middle with the Allow button and is 30 units larger each way, so it reaches 15 past
  // the button on every side. Around x 160 it spans -70 to 390, which leaves 30 units to the Later
  // button, whose right edge is at -100. Widening either one eats into that gap.
  Image& glow = AddPanel(body, At(anchor::kBottom, kAllowPlace, {460, 200}), "frames/rounded", palette::kGold);
  return root.Add<app_shell::IDFAAuthorizationOverlay>({
      .headerText = notice.message,
      .descriptionText = description,
      .laterButton = AddButton(body, "Later", At(anchor::kBottom, {-245, 90}, {290, 150}), Tone::Grey, "Later").button,
      .allowButton =
          AddButton(body, "Allow", At(anchor::kBottom, kAllowPlace, {430, 170}), Tone::Green, "Allow", 64).button,
      .glowImage = glow,
  });
}

}  // namespace content
