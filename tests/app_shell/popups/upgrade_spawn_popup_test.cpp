/*
 * Opens the castle's unit popup in a battle and checks its rows: what a purchase or an upgrade
 * costs, when a button refuses, and how the layout closes around a hidden row. OpenWith brings up
 * the popup by a tap on the castle and then sets the purse of side 0. Tests either tap the buttons
 * or call a row's click handlers directly, which skips the button's own state and shows that the
 * handler checks for itself. Income runs on with the frames, so exact gold is compared only where
 * no frame passes in between.
 */
#include "app_shell/popups/upgrade_spawn_popup.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app_shell/game_test.h"
#include "app_shell/navigation/nav.h"
#include "battle/camera/in_game_camera.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/units/unit_behaviour.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_data/models/data_assets.h"

namespace app_shell {
namespace {

using game_data::DataAssets;
using game_data::StatHelper;
using game_data::UnitStatType;

class UnitPopupTest : public GameTest {
 protected:
  // The tap goes to a point 2 above the castle's position, projected to the screen. Gold is set
  // last, so that the income earned while the popup opens does not count.
  void OpenWith(float gold) {
    StartAtMenu();
    StartBattle();
    RunFrames(2);
    _finger.Tap(Vec2(Camera::Main()->WorldToScreenPoint(Side(0).Castle()->Object().Position() + 2.0f * kUp)));
    ASSERT_TRUE(WaitForPopup(UpgradeSpawnPopup::kContentType));
    SetGold(gold);
  }

  void SetGold(float gold) {
    // Set before the frame so that the buttons take their state from the new amount.
    StatHelper::SetCurrency(0, gold);
    RunFrames();
    StatHelper::SetCurrency(0, gold);  // Without the income of that frame.
  }

  // Swaps the popup for a new one without running a frame, so the gold and the battle stay as they
  // were.
  static void Reopen() {
    Nav::Popup()->CloseNow();
    Nav::Popup()->Open(std::make_shared<UpgradeSpawnPopupParams>(Spawner()));
  }

  static float Gold() { return StatHelper::GetCurrency(0); }
  static battle::UnitSpawnController& Spawner() { return *Side(0).Castle()->CastleSpawner(); }

  // Needs an open popup with a row for the kind, since both lookups are dereferenced unchecked.
  static UpgradeSpawnElement& Row(std::string_view kind) {
    return *Scene::Find<UpgradeSpawnPopup>()->FindSpawnElement(*DataAssets::Unit(kind));
  }

  static Ref<game_data::UpgradeStat> Stat(std::string_view kind, UnitStatType type) {
    return StatHelper::GetStat(0, *DataAssets::Unit(kind), type);
  }

  static Rect Place(std::string_view kind) { return Row(kind).Object().Get<RectTransform>()->ScreenRect(); }
  /// The panel that holds the rows.
  static Rect Sheet() { return Row("Grunt").Object().Parent()->Parent()->Get<RectTransform>()->ScreenRect(); }

  // The stat can hold a fraction while the popup deals in whole gold, so the expected price is
  // rounded to the nearest integer, for example 12.4 to 12.
  static float Price(std::string_view kind, UnitStatType type) { return std::nearbyint(Stat(kind, type)->Value()); }

  /// The pictures on the kind's purchase button, by name, and its texts.
  static std::vector<std::string> PurchaseFace(std::string_view kind) {
    const SceneObject& button = Row(kind).PurchaseButton().Object();
    std::vector<std::string> shown;
    for (const Ref<Image>& picture : button.GetAllInChildren<Image>()) shown.push_back(picture->Object().Name());
    for (const Ref<Text>& text : button.GetAllInChildren<Text>()) shown.push_back(text->GetText());
    return shown;
  }

  /// Whether the kind's purchase button shows its words dimmed, as a button that a tap does nothing on.
  static bool LooksUnusable(std::string_view kind) {
    const std::vector<Ref<Text>> words = Row(kind).PurchaseButton().Object().GetAllInChildren<Text>();
    // all_of holds for an empty list, so a button without words has to be ruled out first.
    return !words.empty() && std::ranges::all_of(words, [](const Ref<Text>& text) { return text->GetColor().a < 1; });
  }

  // Matches the name in the unit's stats, among the units of side 0 alone.
  static auto CountUnits(std::string_view kind) {
    return std::ranges::count(Side(0).OwnedUnits(), kind, [](const auto& unit) { return unit->Stats()->name; });
  }
};

TEST_F(UnitPopupTest, TheCastleSellsAGiantAndAnArcherAndUpgradesAKind) {
  OpenWith(0);
  EXPECT_FALSE(battle::InGameCamera::IsEnabled());
  EXPECT_TRUE(Shows("Pusher"));
  EXPECT_FALSE(Row("Grunt").PurchaseButton().IsActiveAndEnabled());

  const auto push = Stat("Grunt", UnitStatType::PushPower);
  // Read before the upgrade, because afterwards the same call gives the value of the level after
  // that.
  const float nextPush = push->GetNextLevelValue();
  // Exactly the sum of the three deals below, so each must charge its own price for the purse to
  // end near 0.
  SetGold(Price("Giant", UnitStatType::Cost) + Price("Archer", UnitStatType::Cost) +
          Price("Grunt", UnitStatType::UpgradeCost));
  Tap(Row("Giant").PurchaseButton().Object());
  Tap(Row("Grunt").UpgradeButton().Object());
  SavePictures("unit_popup");
  Tap(Row("Archer").PurchaseButton().Object());

  EXPECT_NEAR(Gold(), 0, 4);  // The income goes on meanwhile.
  EXPECT_EQ(CountUnits("Giant"), 1);
  EXPECT_EQ(CountUnits("Archer"), 1);
  EXPECT_EQ(push->Value(), nextPush);
  // An upgradable row shows the present value and, in green, the one that the next level would
  // bring.
  EXPECT_TRUE(Shows(fmt::format("{:g} <color=green>> {:g}</color>", nextPush, push->GetNextLevelValue())));
  EXPECT_TRUE(Shows("Lvl. 2"));

  Tap("Close");
  RunSeconds(0.5);
  EXPECT_FALSE(Nav::Popup()->ActiveView());
  EXPECT_TRUE(battle::InGameCamera::IsEnabled());
}

TEST_F(UnitPopupTest, TheBackKeyClosesItAsItsButtonDoes) {
  OpenWith(0);
  _finger.PressBack();
  RunSeconds(0.5);
  EXPECT_FALSE(Nav::Popup()->ActiveView());
  EXPECT_TRUE(battle::InGameCamera::IsEnabled());
}

TEST_F(UnitPopupTest, ACastleWithoutUpgradesOnlySellsAndAHiddenRowReturnsAtTheNextOpening) {
  UsePassiveOpponents(1, true);
  OpenWith(500);
  EXPECT_FALSE(Element("Upgrade"));
  // Without upgrades the value stands alone, with no next one after it.
  EXPECT_TRUE(Shows(fmt::format("{:g}", Stat("Giant", UnitStatType::PushPower)->Value())));

  RunSeconds(0.5);
  const Rect sheet = Sheet();
  // Screen y grows upwards and the rows run Grunt, Giant, Archer from the top, so a gap is the
  // upper row's min.y less the lower row's max.y.
  const float rowGap = Place("Grunt").min.y - Place("Giant").max.y;
  const float rim = Place("Archer").min.y - sheet.min.y;

  Scene::Find<UpgradeSpawnPopup>()->ToggleSpawnElement(*DataAssets::Unit("Giant"), false);
  RunFrames();
  EXPECT_FALSE(Row("Giant").IsActiveAndEnabled());
  EXPECT_TRUE(Row("Archer").PurchaseButton().IsActiveAndEnabled());
  EXPECT_NEAR(Place("Grunt").min.y - Place("Archer").max.y, rowGap, 1) << "no gap where the giant was";
  EXPECT_NEAR(Place("Archer").min.y - Sheet().min.y, rim, 1) << "nor below the archer";
  // The lower edge stays put, so it is the Grunt's row that moves down to close the gap.
  EXPECT_EQ(Sheet().min.y, sheet.min.y);
  SavePictures("unit_popup_without_giant");
  Reopen();
  EXPECT_TRUE(Row("Giant").PurchaseButton().IsActiveAndEnabled());
  RunSeconds(0.5);
  EXPECT_EQ(Sheet(), sheet);
}

TEST_F(UnitPopupTest, ThePurchasePriceHoldsUntilTheNextOpening) {
  OpenWith(500);
  // Both readings of the purse fall in one frame, so the difference is the price without any
  // income.
  const auto pricePaid = [] {
    const float before = Gold();
    Row("Giant").OnPurchaseClick();
    return before - Gold();
  };
  const float price = Price("Giant", UnitStatType::Cost);
  // Raises the cost behind the open popup's back. The upgrade click that follows must not make the
  // row take up the new price either; after the reopening it charges 7 more.
  Stat("Giant", UnitStatType::Cost)->SetIngameBaseStat({.value = 7});
  Row("Giant").OnUpgradeClick();
  EXPECT_EQ(pricePaid(), price);
  Reopen();
  EXPECT_EQ(pricePaid(), price + 7);
}

TEST_F(UnitPopupTest, OneGoldShortBuysNothing) {
  OpenWith(0);
  // One below the upgrade's price. The purchase is expected to fail too, so the test relies on the
  // Giant costing more than this amount.
  const float gold = Price("Giant", UnitStatType::UpgradeCost) - 1;
  SetGold(gold);
  EXPECT_FALSE(Row("Giant").UpgradeButton().IsInteractable());
  EXPECT_FALSE(Row("Giant").PurchaseButton().IsInteractable());
  Row("Giant").OnUpgradeClick();
  Row("Giant").OnPurchaseClick();
  EXPECT_EQ(Gold(), gold);
}

TEST_F(UnitPopupTest, NothingIsPaidForAUnitThatCannotAppear) {
  OpenWith(500);
  int announced = 0;
  Scope listening;
  UpgradeSpawnPopup::OnUnitPurchased().Add(listening, [&] { ++announced; });
  Spawner().ToggleAutoSpawnRoutines(false);
  // Clicked before a frame has run, when the button may not yet show that the castle takes no
  // orders. The handler has to refuse by itself; the button follows a frame later.
  Row("Giant").OnPurchaseClick();
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(announced, 0);
  RunFrames();
  EXPECT_FALSE(Row("Giant").PurchaseButton().IsInteractable());
}

TEST_F(UnitPopupTest, APurchaseButtonSaysFullInPlaceOfItsPriceExactlyWhileTheCastleCannotBringAUnitOut) {
  OpenWith(500);
  const std::string price = fmt::format("{:g}", Price("Giant", UnitStatType::Cost));
  SceneObject& castle = Side(0).Castle()->Object();
  const Vec3 home = castle.Position();
  struct Case {
    const char* name;
    std::function<void(bool)> block;
  };
  for (const Case& full :
       {Case{"no spawn point in the ring",
             [&](bool blocked) { castle.SetPosition(home + Vec3(blocked ? 200 : 0, 0, 0)); }},
        Case{"no orders taken", [](bool blocked) { Spawner().ToggleAutoSpawnRoutines(!blocked); }}}) {
    SCOPED_TRACE(full.name);
    // Free, blocked and free again, so that the face is checked in both directions of the change.
    for (const bool blocked : {false, true, false}) {
      full.block(blocked);
      RunFrames();
      EXPECT_EQ(Row("Giant").PurchaseButton().IsInteractable(), !blocked);
      const std::vector<std::string> face = PurchaseFace("Giant");
      // Compares whole strings, so a price of 5 is not found in a text of 50.
      const auto shows = [&face](std::string_view part) { return std::ranges::count(face, part) > 0; };
      EXPECT_TRUE(shows("Buy"));
      EXPECT_EQ(shows("Full"), blocked);
      EXPECT_EQ(shows(price), !blocked);
      EXPECT_EQ(shows("gold"), !blocked) << "the coin goes with the price";
      EXPECT_EQ(LooksUnusable("Giant"), blocked) << "500 gold pays, so only the lack of room dims it";
    }
  }
  EXPECT_TRUE(battle::SessionController::IsRunning());
}

TEST_F(UnitPopupTest, NothingIsPaidForAnUpgradeBeyondTheHighestLevel) {
  OpenWith(1'000'000);
  const auto price = Stat("Archer", UnitStatType::UpgradeCost);
  // Starts at level 1, so MaxLevel() - 1 clicks reach the top: with a maximum of 3, two clicks.
  // The purse is large enough that gold is not what stops the next one.
  for (int level = 1; level < price->MaxLevel(); ++level) Row("Archer").OnUpgradeClick();
  const float gold = Gold();
  Row("Archer").OnUpgradeClick();
  EXPECT_EQ(Gold(), gold);
  RunFrames();
  EXPECT_TRUE(Shows("MAX"));
  EXPECT_FALSE(Row("Archer").UpgradeButton().IsInteractable());
}

TEST_F(UnitPopupTest, ASecondOpeningDeliversEachPurchaseOnce) {
  OpenWith(500);
  Reopen();
  // If the first opening's listeners were still at work, this click would bring two Giants and the
  // next would raise Health to level 3.
  Row("Giant").OnPurchaseClick();
  Row("Giant").OnUpgradeClick();
  EXPECT_EQ(CountUnits("Giant"), 1);
  EXPECT_EQ(Stat("Giant", UnitStatType::Health)->Level(), 2);
}

TEST_F(UnitPopupTest, ItClosesWithTheBattleAndRefusesToOpenAfterIt) {
  OpenWith(0);
  // Nobody closes the popup here; the end of the battle has to do it.
  Side(0).Defeat();
  RunSeconds(0.5);
  EXPECT_FALSE(Nav::Popup()->ActiveView());

  EXPECT_FALSE(Nav::Popup()->Open(std::make_shared<UpgradeSpawnPopupParams>(Spawner())));
  RunSeconds(0.5);
  EXPECT_FALSE(Nav::Popup()->ActiveView());
}

}  // namespace
}  // namespace app_shell
