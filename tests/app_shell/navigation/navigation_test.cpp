/*
 * Checks how panels, popups and overlays open, wait for one another and close, and how the dimmed
 * background and the back key follow them. The fixture builds a small scene with a manager for
 * each of the three layers and registers simple views under short names. Each manager reports to
 * one shared list, "+" when it opens something and "-" when it has closed it, and the tests
 * compare that list in order. Opening and closing take time, so a test usually runs a while before
 * it looks at the result.
 */
#include <string>
#include <vector>

#include "app_shell/navigation/async_popup_view.h"
#include "app_shell/navigation/blacken_manager.h"
#include "app_shell/navigation/nav.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"
#include "support/engine_test.h"
#include "virtual_host/scripted_finger.h"

namespace app_shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMenu = CommonContentTypes::kMainMenuPanel;
constexpr std::string_view kLoading = CommonContentTypes::kLoadingOverlay;
// Clear of the close buttons in the middle, so that only the dim can be hit there.
constexpr Vec2 kCorner{5, 5};

/// A manager takes each class of view once.
template <class Base, int>
struct Another final : Base {
  using Base::Base;
};

// Says at every question that its animations are unfinished, so only its event can let waiting
// popups through.
struct AnimatedPanel final : PanelView, IPanelAnimationsHandler {
  Event<bool>& AllAnimationsFinished() override { return finished; }
  bool IsAnimationsFinished() const override { return false; }

  Event<bool> finished;
};

// Counts and records, then passes on to the base class, which does the real work. Without that
// call the popup would not close or restore.
struct CountingPopup final : PopupView {
  using PopupView::PopupView;

  void Close() override {
    ++closes;
    PopupView::Close();
  }

  void Restore(const std::any& info) override {
    // Throws std::bad_any_cast if the info holds anything but an int.
    restoredWith = std::any_cast<int>(info);
    PopupView::Restore(info);
  }

  int closes = 0;
  int restoredWith = 0;
};

// A popup whose content takes two seconds of real time to arrive, or which refuses to open at all
// while isPossible is false.
struct SlowPopup final : AsyncPopupView {
  using AsyncPopupView::AsyncPopupView;

  bool CheckRequiredConditions(const AsyncPopupParams* /*params*/) override { return isPossible; }
  Routine InitializeContent() override { co_await RealSeconds(2); }

  bool isPossible = true;
};

/// Panels: the menu, "Battle" (which holds "Shop" back) and "Animated". Popups: "Shop" (one at a time), "Clear",
/// "Loose", "Stubborn" (no close button) and "Slow". Overlays: the loading one and "Notice".
class NavigationTest : public test_support::EngineTest {
 protected:
  NavigationTest() {
    foundation::KovLog::SetDebugModeOn(true);
    // The scene is built by the engine as it starts, not by the constructor, so frames have to run
    // before the views are there.
    TheEngine().Start({.scenes = {[this] { Build(); }}});
    RunFrames();
  }

  void Build() {
    SceneObject& canvas = Scene::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Nav>();
    auto& panels = AddElement(canvas, "Panels").Add<PanelManager>();
    _menu = Define<PanelView>(panels, kMenu);
    Define<Another<PanelView, 1>>(panels, "Battle");
    Define<AnimatedPanel>(panels, "Animated");

    SceneObject& popupRoot = AddElement(canvas, "Popups");
    popupRoot.Add<Canvas>({.sortingOrder = 30});
    auto& popups = popupRoot.Add<PopupManager>({.popupsWithTransparentBackground = {"Clear"},
                                                .popupsWithNoRaycastingBackground = {"Loose"},
                                                .panelBlackListDictionary = {{"Battle", {"Shop"}}},
                                                .noDuplicateList = {"Shop"}});
    // The view classes differ from one another because a manager takes each class once; that is
    // why the plain popups are numbered.
    _shop = DefineWithButton<CountingPopup>(popups, "Shop");
    DefineWithButton<Another<PopupView, 1>>(popups, "Clear");
    DefineWithButton<Another<PopupView, 2>>(popups, "Loose");
    Define<PopupView>(popups, "Stubborn");
    _slow = DefineWithButton<SlowPopup>(popups, "Slow");

    auto& overlays = AddElement(canvas, "Overlays").Add<OverlayManager>();
    Define<OverlayView>(overlays, kLoading);
    DefineWithButton<Another<OverlayView, 1>>(overlays, "Notice");

    _dim = AddElement(popupRoot, "Dim").Add<Image>({.color = {0, 0, 0, 0.7f}, .catchesPointer = true});
    _dim->Object().SetActive(false);
    _counter = AddElement(_menu->Object(), "Counter", Placement::At(anchor::kTopLeft, {200, -90}, {280, 84}));
    // Needs both layers and the dim, so it comes after them. It lifts the menu's counter above the
    // dim while "Shop" is the topmost screen.
    canvas.Add<BlackenManager>({popupRoot, overlays.Object(), _dim}).AddNonBlockedObject(*_counter, {"Shop"});

    Record(panels);
    Record(popups);
    Record(overlays);
    popups.AllPopupsClosed().Add(EngineLifetime(), [this] { _events.emplace_back("none left"); });
  }

  static SceneObject& AddRoot(ContentManagerBase& manager, std::string_view type) {
    SceneObject& root = AddElement(manager.Object(), std::string(type));
    // A view starts hidden and shows only when its manager opens it.
    root.SetActive(false);
    return root;
  }

  template <class View>
  static View& Define(ContentManagerBase& manager, std::string_view type) {
    View& view = AddRoot(manager, type).Add<View>();
    manager.AddDefinition(type, view);
    return view;
  }

  template <class View>
  static View& DefineWithButton(ContentManagerBase& manager, std::string_view type) {
    SceneObject& root = AddRoot(manager, type);
    // The button has to exist before the view, which is given it on construction.
    Button& close = AddElement(root, "Close", Placement::At(anchor::kCenter, {}, {200, 200})).Add<Button>();
    View& view = root.Add<View>({.closeButton = close});
    manager.AddDefinition(type, view);
    return view;
  }

  void Record(ContentManagerBase& manager) {
    // Opening is reported at the start, before a popup has grown; the closing below is reported
    // when it is done. "+Shop" therefore does not mean that the popup can be pressed yet.
    manager.Opening().Add(EngineLifetime(), [this](std::string_view type) { Note("+", type); });
    manager.Closed().Add(EngineLifetime(), [this](std::string_view type) { Note("-", type); });
  }

  void Note(std::string_view sign, std::string_view type) { _events.push_back(fmt::format("{}{}", sign, type)); }
  // Empties the list as well, so that the next check sees only what came after. Tests that read
  // the list directly see everything since the start.
  std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

  // An empty string if the layer shows nothing.
  static std::string Active(Ref<ContentManagerBase> layer) {
    return layer->ActiveView() ? layer->ActiveView()->ContentType() : "";
  }

  // Enough for one popup to close and the next in line to open and grow.
  void Settle() { RunSeconds(0.7); }

  // Goes through the queue, so the popup may still be waiting afterwards if something holds it
  // back. Open, in contrast, is the direct way.
  void Show(std::string_view popup) {
    Nav::Popup()->Register(popup);
    Settle();
  }

  void ClosePopup() {
    Nav::Popup()->Close();
    Settle();
  }

  static void Tap(virtual_host::ScriptedFinger& finger, Ref<Button> button) {
    finger.Tap(button->Rectangle().ScreenRect().Center());
  }

  virtual_host::ScriptedFinger _finger{_host.input, [this] { RunFrames(); }};
  std::vector<std::string> _events;
  Ref<PanelView> _menu;
  Ref<CountingPopup> _shop;
  Ref<SlowPopup> _slow;
  Ref<Image> _dim;
  Ref<SceneObject> _counter;
};

TEST_F(NavigationTest, APanelChangeClosesNowAndOpensAStepLater) {
  Nav::Panel()->ChangePanel(kMenu);
  // Asking for the panel that is already open does nothing: there is no second "+".
  Nav::Panel()->ChangePanel(kMenu);
  EXPECT_THAT(TakeEvents(), ElementsAre("+MainMenuPanel"));

  Nav::Panel()->ChangePanel("Battle");
  EXPECT_FALSE(_menu->Object().IsActive());
  EXPECT_EQ(Nav::Panel()->PreviousPanelView(), _menu);
  // The old panel has gone at once but the new one is not there yet. Code that runs right after a
  // change finds neither active on the screen.
  EXPECT_THAT(TakeEvents(), ElementsAre("-MainMenuPanel"));
  RunFrames(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("+Battle"));
  EXPECT_TRUE(Nav::Panel()->ActivePanelView()->Object().IsActive());
}

TEST_F(NavigationTest, OfTwoPanelChangesInOneFrameTheSecondWins) {
  Nav::Panel()->Open(kMenu);
  Nav::Panel()->ChangePanel("Animated");
  Nav::Panel()->ChangePanel("Battle");
  Settle();
  EXPECT_EQ(Active(Nav::Panel()), "Battle");
  // Both changes left an opening to come, and both lead to the panel asked for last. The second of
  // them finds it open and only logs that.
  EXPECT_EQ(CountLogged("Battle is ALREADY opened"), 1);
}

TEST_F(NavigationTest, UnknownScreensAreRefused) {
  EXPECT_FALSE(Nav::Panel()->Open("Nowhere"));
  Show("Nowhere");
  // One message from the panel that was opened directly and one from the popup that came through
  // the queue.
  EXPECT_EQ(CountLogged("Content Definition could NOT be found!"), 2);
  EXPECT_THAT(_events, IsEmpty());
  // The two managers report an unknown name with different exceptions, which matters to anyone who
  // catches them.
  EXPECT_THROW(Nav::Panel()->GetPanelView("Nowhere"), std::invalid_argument);
  EXPECT_THROW(Nav::Popup()->GetPopupView("Nowhere"), std::out_of_range);

  // The name is taken, so the new definition is dropped: "Shop" keeps its view, and the slow popup
  // keeps its own name.
  Nav::Popup()->AddDefinition("Shop", _slow);
  EXPECT_EQ(Nav::Popup()->GetPopupView("Shop").Get(), _shop.Get());
  EXPECT_EQ(Nav::Popup()->GetDefinition<SlowPopup>()->ContentType(), "Slow");
}

TEST_F(NavigationTest, UpdatedContentClosesOnceWithItsNewCallback) {
  Show("Shop");
  int closes = 0;
  const auto params = std::make_shared<PopupParams>("Shop");
  params->closeCallback = {EngineLifetime(), [&](bool) { ++closes; }};
  // Replaces the params of the popup that is open. It reports a second opening without a closing
  // in between, and the callback that counts is the new one.
  Nav::Popup()->UpdateContent(params);
  // Names a popup that is not the active one, and so changes nothing.
  Nav::Popup()->UpdateContent("Clear");
  ClosePopup();
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(_events, ElementsAre("+Shop", "+Shop", "-Shop", "none left"));
}

TEST_F(NavigationTest, StackedPopupsOpenNewestFirstAndQueuedOnesAfterThem) {
  Show("Stubborn");
  Nav::Popup()->Register("Shop", NavigationType::Queue);
  Nav::Popup()->Register("Clear");
  Nav::Popup()->Register("Loose");
  // "Shop" is listed as allowed once and is already waiting, so this one is refused with a log
  // line.
  Nav::Popup()->Register("Shop");
  EXPECT_EQ(CountLogged("Same content with type Shop exists in queue"), 1);
  // The open one closes first, then come the stacked "Loose" and "Clear", newest first, and the
  // queued "Shop" last, although it was registered before them. "none left" comes only when
  // nothing waits any more.
  for (int popup = 0; popup < 4; ++popup) ClosePopup();
  EXPECT_THAT(_events, ElementsAre("+Stubborn", "-Stubborn", "+Loose", "-Loose", "+Clear", "-Clear", "+Shop", "-Shop",
                                   "none left"));
}

TEST_F(NavigationTest, WithTheSwitchOffPopupsWaitAndAreStacked) {
  Nav::Popup()->SetShouldOpenPopup(false);
  Nav::Popup()->Register("Shop", NavigationType::Queue);
  // Forced, but the switch holds it back all the same.
  Nav::Popup()->Register(std::make_shared<PopupParams>("Clear", NavigationType::Queue, true));
  Settle();
  EXPECT_THAT(_events, IsEmpty());

  Nav::Popup()->SetShouldOpenPopup(true);
  Settle();
  // Both asked for the queue, which would have put "Shop" first. What is registered while the
  // switch is off is stacked instead, so the later one opens first.
  EXPECT_EQ(Active(Nav::Popup()), "Clear");
  EXPECT_TRUE(Nav::Popup()->ExistsInQueue("Shop"));
  // Drops "Shop" while it waits; the open popup is not touched.
  Nav::Popup()->EmptyQueue();
  ClosePopup();
  EXPECT_THAT(_events, ElementsAre("+Clear", "-Clear", "none left"));
}

TEST_F(NavigationTest, APanelHoldsItsListedPopupsBackUnlessTheyAreForced) {
  Nav::Panel()->Open("Battle");
  Show("Shop");
  EXPECT_EQ(Active(Nav::Popup()), "");
  // The popup was held back, not refused: it opens by itself once a panel that allows it is there.
  Nav::Panel()->ChangePanel(kMenu);
  Settle();
  EXPECT_EQ(Active(Nav::Popup()), "Shop");

  ClosePopup();
  Nav::Panel()->ChangePanel("Battle");
  Settle();
  // The last argument forces the popup past the panel's list.
  Nav::Popup()->Register(std::make_shared<PopupParams>("Shop", NavigationType::Queue, true));
  Settle();
  EXPECT_EQ(Active(Nav::Popup()), "Shop");
}

TEST_F(NavigationTest, PopupsWaitForAPanelsAnimations) {
  const Ref<AnimatedPanel> panel = Nav::Panel()->Open("Animated").As<AnimatedPanel>();
  Show("Shop");
  EXPECT_EQ(Active(Nav::Popup()), "");
  // The popup opens even though the event carries false; that it fires is what counts.
  panel->finished.Invoke(false);
  Settle();
  EXPECT_EQ(Active(Nav::Popup()), "Shop");
}

TEST_F(NavigationTest, ARestoredPopupGoesFirstAndKeepsItsParams) {
  // Nothing is active or waiting yet, so there is no popup to bring back.
  EXPECT_FALSE(Nav::Popup()->Restore("Shop", 7));
  const auto params = std::make_shared<PopupParams>("Shop");
  Nav::Popup()->Register(params);
  Settle();
  // Written into the caller's params on opening: 5 above the 30 of the popup canvas.
  EXPECT_EQ(params->sortingOrder, 35);

  Nav::Popup()->Register("Clear");
  // Puts "Shop" in front of the "Clear" that was stacked just before. After closing it opens
  // again, with the same params object and the 7 handed to its view.
  EXPECT_TRUE(Nav::Popup()->Restore("Shop", 7));
  ClosePopup();
  EXPECT_EQ(_shop->restoredWith, 7);
  EXPECT_EQ(Nav::Popup()->ActiveParams(), params);
}

TEST_F(NavigationTest, TheCloseButtonWorksOnlyOnceThePopupHasGrownEvenInAFrozenGame) {
  // Stops the game's clock. The popup must still grow, close and take presses, so it cannot depend
  // on scaled time.
  Time::SetScale(0);
  Nav::Popup()->Open("Shop");
  // Ignored, because the popup has only begun to grow. The tap further down does the same once it
  // has grown, and works.
  Nav::Popup()->CloseButtonClicked();
  Settle();
  ASSERT_EQ(Active(Nav::Popup()), "Shop");

  Tap(_finger, _shop->CloseButton());
  Settle();
  EXPECT_FALSE(_shop->Object().IsActive());
  EXPECT_THAT(_events, ElementsAre("+Shop", "-Shop", "none left"));
}

TEST_F(NavigationTest, APopupClosesOnceHoweverItIsClosedAndStaysWhenItReopens) {
  const std::pair<const char*, std::function<void()>> ways[]{
      {"twice", [] { Nav::Popup()->Close(); }},
      {"by itself", [this] { _shop->ClosePopup(); }},
      {"at once", [] { Nav::Popup()->CloseNow(); }},
      {"not again", [] {}},
  };
  // One frame closes the popup while it is still growing, 30 frames a good while later. Each is
  // combined with every way of closing it a second time.
  for (const int framesOpen : {1, 30}) {
    for (const auto& [name, closeAgain] : ways) {
      SCOPED_TRACE(fmt::format("{} after {} frames", name, framesOpen));
      int reports = 0;
      const auto params = std::make_shared<PopupParams>("Shop");
      params->closeCallback = {EngineLifetime(), [&](bool) { ++reports; }};
      Nav::Popup()->Open(params);
      RunFrames(framesOpen);
      Nav::Popup()->Close();
      // The second closing arrives while the first is still under way.
      RunFrames(6);
      closeAgain();
      RunFrames(2);
      // Opened by name, so the old callback does not come along and the count must stay at 1. What
      // is left of the earlier closing must neither close this popup nor leave it shrunken or
      // without its button.
      Nav::Popup()->Open("Shop");
      Settle();

      EXPECT_EQ(reports, 1);
      EXPECT_EQ(Active(Nav::Popup()), "Shop");
      EXPECT_TRUE(_shop->CloseButton()->Object().IsActiveInHierarchy());
      EXPECT_EQ(_shop->Object().LocalScale(), Vec3(1));
      // Leaves nothing open for the next round, as all rounds share one scene.
      ClosePopup();
    }
  }
}

TEST_F(NavigationTest, ClosingAtOnceSkipsThePopupsOwnCloseAndOnlyTakesTheNamedOne) {
  Show("Shop");
  Nav::Popup()->CloseNow("Clear");
  Nav::Popup()->Close("Clear");
  // Both calls name a popup that is not active; each is refused and logged, and "Shop" stays open.
  EXPECT_EQ(CountLogged("Popup is NOT active: Clear"), 2);
  Nav::Popup()->CloseNow("Shop");
  EXPECT_EQ(Active(Nav::Popup()), "");
  // The manager took the view away without calling its Close. Work that a popup does in Close is
  // skipped on this path.
  EXPECT_EQ(_shop->closes, 0);
}

TEST_F(NavigationTest, AnOverlayIsRefusedByNameButTakesThePlaceWithParams) {
  const Ref<OverlayView> notice = Nav::Overlay()->Open("Notice").As<OverlayView>();
  EXPECT_FALSE(Nav::Overlay()->Open(kLoading));
  EXPECT_EQ(CountLogged("Can NOT open LoadingOverlay overlay because Notice is ALREADY active!"), 1);

  bool isOpened = false;
  const auto params = std::make_shared<LoadingOverlayParams>(false);
  params->openCallback = {EngineLifetime(), [&] { isOpened = true; }};
  // With params an overlay pushes out the active one instead of being refused, and the callback
  // runs before Open returns.
  Nav::Overlay()->Open(params);
  EXPECT_TRUE(isOpened);

  // The notice has already lost its place. Its own closing must not take down the overlay that
  // came after it.
  notice->CloseOverlay();
  Settle();
  EXPECT_EQ(Active(Nav::Overlay()), kLoading);
  Nav::Overlay()->Close();
  EXPECT_EQ(Active(Nav::Overlay()), "");
}

TEST_F(NavigationTest, OffTheMenuTheBackKeyOnlyClosesAPopupThatHasACloseButton) {
  Nav::Panel()->Open("Battle");
  for (const auto& [popup, left] : {std::pair("Clear", ""), std::pair("Stubborn", "Stubborn")}) {
    Show(popup);
    _finger.PressBack();
    // The second press falls into the closing of "Clear" and must neither leave the panel nor
    // start quitting. "Stubborn" has no close button and ignores both.
    _finger.PressBack();
    Settle();
    EXPECT_EQ(Active(Nav::Popup()), left);
  }
  EXPECT_EQ(Active(Nav::Panel()), "Battle");
  EXPECT_FALSE(Application::IsQuitRequested());

  // Called directly, this leads back to the menu, which the key itself did not do from this panel.
  Nav::HandleEscapeButton();
  Settle();
  EXPECT_EQ(Active(Nav::Panel()), kMenu);
}

TEST_F(NavigationTest, OnTheMenuTwoBackKeysWithinASecondQuit) {
  Nav::Panel()->Open(kMenu);
  _finger.PressBack();
  // The frames of the presses come on top of this second, so the next press is too late to quit.
  // It counts as a first press again, and the third one, right after it, quits.
  RunSeconds(1);
  _finger.PressBack();
  EXPECT_FALSE(Application::IsQuitRequested());
  _finger.PressBack();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(NavigationTest, TheDimTakesTheLookThatEachPopupAsksForAndStaysBetweenThem) {
  Show("Clear");
  EXPECT_EQ(_dim->GetColor().a, 0);
  // Invisible but still in the way: "Clear" changes only the colour of the dim, and presses
  // outside the popup are caught as before.
  EXPECT_EQ(Canvas::ElementAt(kCorner), Ref(_dim->Object()));

  Nav::Popup()->Register("Loose");
  Nav::Popup()->Close();
  // False is the good result here: for a whole second, while one popup gives way to the next, the
  // dim is never switched off.
  EXPECT_FALSE(RunUntil([this] { return !_dim->Object().IsActive(); }, 1));
  EXPECT_EQ(_dim->GetColor().a, 0.7f);
  // "Loose" is the opposite of "Clear": the dim is seen, but presses go through it.
  EXPECT_FALSE(Canvas::ElementAt(kCorner));

  ClosePopup();
  EXPECT_FALSE(_dim->Object().IsActive());
}

TEST_F(NavigationTest, TheDimFollowsTheTopmostScreenAndLiftsOnlyWhatThatOneLists) {
  Nav::Panel()->Open(kMenu);
  const Vec3 place = _counter->Position();
  Show("Shop");
  // The counter is moved under the dim to be drawn above it, and must not shift on the screen when
  // its parent changes.
  EXPECT_EQ(_counter->Parent(), Ref(_dim->Object()));
  EXPECT_LT(glm::distance(_counter->Position(), place), 0.01f);

  Nav::Overlay()->Open("Notice");
  // As the first child of the overlay layer, the dim lies behind the notice and in front of the
  // popups.
  EXPECT_EQ(Nav::Overlay()->Object().Children().front(), &_dim->Object());
  // The counter is listed for "Shop" only, so it goes home to the menu while another screen is on
  // top, and is lifted again afterwards.
  EXPECT_EQ(_counter->Parent(), Ref(_menu->Object()));
  Nav::Overlay()->Close();
  Settle();
  EXPECT_EQ(Nav::Popup()->Object().Children().front(), &_dim->Object());
  EXPECT_EQ(_counter->Parent(), Ref(_dim->Object()));

  Nav::Overlay()->Open("Notice");
  // The popup closes beneath the notice, which still needs the dim.
  ClosePopup();
  EXPECT_TRUE(_dim->Object().IsActive());
  Nav::Overlay()->Close();
  Settle();
  EXPECT_FALSE(_dim->Object().IsActive());
  EXPECT_EQ(_counter->Parent(), Ref(_menu->Object()));
  EXPECT_LT(glm::distance(_counter->Position(), place), 0.01f);
}

TEST_F(NavigationTest, ASlowPopupShowsOnceItsContentIsReadyAndTheLoadingOverlayHasGone) {
  Show("Slow");
  EXPECT_FALSE(_slow->Object().IsActive());
  // Ignored while the content is loading, like a press on a popup that is still growing.
  Nav::Popup()->CloseButtonClicked();
  // With the time that has already run this makes 2.7 seconds: two for the content and the rest
  // for the overlay to go and the popup to show.
  RunSeconds(2);
  EXPECT_TRUE(_slow->Object().IsActive());
  // "+Slow" comes first although the popup is not visible then: the manager reports it when the
  // loading starts.
  EXPECT_THAT(TakeEvents(), ElementsAre("+Slow", "+LoadingOverlay", "-LoadingOverlay"));

  Tap(_finger, _slow->CloseButton());
  Settle();
  EXPECT_THAT(TakeEvents(), ElementsAre("-Slow", "none left"));
}

TEST_F(NavigationTest, ASlowPopupThatIsGivenUpLeavesNothingBehind) {
  struct Case {
    const char* name;
    int deadline;
    bool isPossible;
    std::function<void()> interrupt;
  };
  const Case cases[]{
      {"the deadline passes", 1, true, [] {}},
      {"a condition fails", -1, false, [] {}},
      {"closed", -1, true, [] { Nav::Popup()->Close(); }},
      {"closed at once", -1, true, [] { Nav::Popup()->CloseNow(); }},
  };
  // The view's own event, unlike the manager's, belongs to the popup really showing, which must
  // not happen in any of the cases.
  _slow->Opening().Add(EngineLifetime(), [] { ADD_FAILURE() << "It showed."; });
  for (const Case& way : cases) {
    SCOPED_TRACE(way.name);
    _slow->isPossible = way.isPossible;
    Nav::Popup()->Register(std::make_shared<AsyncPopupParams>("Slow", way.deadline));
    Settle();
    way.interrupt();
    // About 1.7 seconds since registering, so the content would not be ready yet. What is found
    // clean below was cleaned up by giving up, not by the loading coming to its end.
    RunSeconds(1);
    EXPECT_THAT(foundation::CoroutineController::ActiveCoroutines(), IsEmpty());
    EXPECT_EQ(Active(Nav::Popup()), "");
    EXPECT_EQ(Active(Nav::Overlay()), "");
    EXPECT_FALSE(_dim->Object().IsActive());
    // Goes past the two seconds, so that loading which secretly went on would now show the popup
    // and fail the test.
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace app_shell
