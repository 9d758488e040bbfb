/*
 * Opens the upgrades popup and the map popup from the menu and checks that they follow the
 * player's progress. The upgrade cases set a purse and a number of bought upgrades, tap the rows'
 * buttons, and read back level, balance and row states. The map cases reduce all levels to one
 * string of letters and play battles to see it change. Row helpers look the popup up in the scene
 * on each call, so they are for use while it is open.
 */
#include <fmt/ranges.h>

#include "app_shell/game_test.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/popups/map_point_element.h"
#include "app_shell/popups/map_popup.h"
#include "app_shell/popups/out_of_game_upgrade_element.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "engine/scene/scene.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using game_data::PlayerData;
using game_data::StatHelper;

class UpgradesPopupTest : public GameTest {
 protected:
  // The purse and the level are set after the start but before the popup opens, so its rows are
  // first drawn from these values.
  void OpenWith(int diamonds, int bought = 0) {
    StartAtMenu();
    PlayerData::SetPlayerOutOfGameCurrency(diamonds);
    PlayerData::SetPlayerOutOfGameUpgradeLevel(bought);
    Open();
  }

  // A failed ASSERT in a helper leaves the helper alone; the test that called it runs on with the
  // failure recorded.
  void Open() {
    Tap("Upgrades");
    ASSERT_TRUE(WaitForPopup(OutOfGameUpgradesPopup::kContentType));
  }

  void Close() {
    Tap("Close");
    ASSERT_TRUE(RunUntil([] { return !Nav::Popup()->ActiveView(); }));
  }

  static auto Rows() { return Scene::Find<OutOfGameUpgradesPopup>()->Elements(); }
  static Button& BuyButton(int row) { return Rows()[row]->PurchaseButton(); }

  static bool IsPriceRed(int row) {
    const Color color = BuyButton(row).Object().GetInChildren<Text>()->GetColor();
    // White text has equal red and green, so just a reddish price passes, whatever its exact
    // shade.
    return color.r > color.g;
  }

  static std::vector<int> RowsOnOffer() {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(Rows()); ++row) {
      // On offer means next in line, not affordable: a row whose price is still red can be listed
      // here.
      if (BuyButton(row).IsInteractable()) rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(UpgradesPopupTest, APurchaseUnlocksTheNextRowAndStrengthensTheNextBattle) {
  OpenWith(21);
  EXPECT_TRUE(Shows("Pushers get +1 push power"));
  // Row 1 is still locked, so the tap must cost nothing although 21 diamonds are at hand.
  Tap(BuyButton(1).Object());
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 21);

  Tap(BuyButton(0).Object());
  // The second tap hits a row that is already bought. One payment leaves 21 - 10 = 11; paying
  // twice would leave 1.
  Tap(BuyButton(0).Object());
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 11);
  EXPECT_THAT(RowsOnOffer(), testing::ElementsAre(1));
  RunSeconds(1);
  SavePictures("upgrades_popup");

  StartBattle();
  EXPECT_EQ(StatHelper::GetStat(0, "GruntPushPower")->Value(), StatHelper::GetBaseStat("GruntPushPower")->Value() + 1);
}

TEST_F(UpgradesPopupTest, OneDiamondShortIsRedAndBuysNothingUntilItIsEarned) {
  OpenWith(9);
  EXPECT_TRUE(IsPriceRed(0));
  // The number of sounds so far is the index of the next one, so the check below looks at the
  // first sound the tap makes.
  const size_t heard = _host.speaker.played.size();
  Tap(BuyButton(0).Object());
  EXPECT_EQ(PlayerData::PlayerOutOfGameUpgradeLevel(), 0);
  EXPECT_EQ(_host.speaker.played.at(heard).name, "Denied") << "a soft no";

  Close();
  PlayerData::SetPlayerOutOfGameCurrency(10);
  Open();
  EXPECT_FALSE(IsPriceRed(0));
  Tap(BuyButton(0).Object());
  EXPECT_EQ(PlayerData::PlayerOutOfGameUpgradeLevel(), 1);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 0);
  // The purchase emptied the purse, and the next row's price must turn red without the popup being
  // reopened.
  EXPECT_TRUE(IsPriceRed(1));
}

TEST_F(UpgradesPopupTest, APurchaseDuringTheClosingStillUnlocksTheNextRow) {
  OpenWith(100);
  // The press lands before the popup starts to close and the release after, so the click completes
  // on a closing popup. It must still buy, and the next opening must show row 1 on offer.
  _finger.Press(BuyButton(0).Rectangle().ScreenRect().Center());
  Nav::Popup()->Close();
  _finger.Release();
  ASSERT_EQ(PlayerData::PlayerOutOfGameUpgradeLevel(), 1);

  RunSeconds(0.5);
  Open();
  EXPECT_THAT(RowsOnOffer(), testing::ElementsAre(1));
}

TEST_F(UpgradesPopupTest, EachRowReadsAtAGlanceAsBoughtOnSaleTooDearOrLocked) {
  using enum OutOfGameUpgradeElement::State;
  const auto states = [] {
    std::vector<OutOfGameUpgradeElement::State> first;
    for (int row = 0; row < 6; ++row) first.push_back(Rows()[row]->CurrentState());
    return first;
  };
  // The button's picture and colour, the pictures on it, and its caption.
  const auto look = [](int row) {
    std::vector<std::string> parts;
    for (const Ref<Image>& image : BuyButton(row).Object().GetAllInChildren<Image>()) {
      // The green channel stands in for the whole colour, rounded to two decimals. The button's
      // own picture comes first and the caption last, which is what front() and back() rely on
      // below.
      parts.push_back(fmt::format("{} {:.2f}", image->GetSprite()->Name(), image->GetColor().g));
    }
    parts.push_back(BuyButton(row).Object().GetAllInChildren<Text>().back()->GetText());
    return parts;
  };
  OpenWith(100, 3);
  EXPECT_THAT(states(), testing::ElementsAre(Bought, Bought, Bought, OnSale, Locked, Locked));
  // Rows in the same state must look exactly alike, so one row can stand for each state in the
  // comparisons.
  EXPECT_EQ(look(1), look(2));
  EXPECT_EQ(look(4), look(5));
  SavePictures("upgrades_popup_states");
  const auto bought = look(2);
  const auto onSale = look(3);
  const auto locked = look(4);

  Close();
  // With 1 diamond the same row 3 goes from on sale to too dear, so the two looks differ by state
  // and not by row.
  PlayerData::SetPlayerOutOfGameCurrency(1);
  Open();
  ASSERT_EQ(Rows()[3]->CurrentState(), TooDear);
  SavePictures("upgrades_popup_too_dear");
  const auto tooDear = look(3);
  for (const auto& [one, other] : {std::pair(bought, onSale), std::pair(bought, locked), std::pair(bought, tooDear),
                                   std::pair(onSale, locked), std::pair(onSale, tooDear), std::pair(locked, tooDear)}) {
    EXPECT_NE(one.back(), other.back()) << "the caption";
  }
  // The pairs with the too-dear look are left out, because that state shares its button with the
  // locked one.
  for (const auto& [one, other] : {std::pair(bought, onSale), std::pair(bought, locked), std::pair(onSale, locked)}) {
    EXPECT_NE(one.front(), other.front()) << "the button";
  }
  // What the diamonds do not pay for yet looks as little buyable as a locked row, but shows its price.
  EXPECT_EQ(tooDear.front(), locked.front());
  EXPECT_NE(tooDear, locked);
}

TEST_F(UpgradesPopupTest, TheRowOnOfferIsInViewUpToTheEndOfTheTrack) {
  OpenWith(100'000, 69);
  // Rows count from 0, so with 69 bought the last of the 70 is on offer. The test does not scroll:
  // the tap reaches the button because the popup opens with that row in view.
  Tap(BuyButton(69).Object());
  EXPECT_EQ(PlayerData::PlayerOutOfGameUpgradeLevel(), 70);
  Close();
  // With everything bought there is no next row to bring into view, and the popup must open all
  // the same.
  Open();
  EXPECT_THAT(RowsOnOffer(), testing::IsEmpty());
}

class MapPopupTest : public GameTest {
 protected:
  void OpenAt(int level) {
    StartAtMenu(level);
    Tap("Map");
    ASSERT_TRUE(WaitForPopup(MapPopup::kContentType));
  }

  /// The icons that show on each level, by their first letters: won, current or ahead.
  static std::string Points() {
    const auto points = Scene::FindAll<MapPointElement>(Inactive::Include);
    std::vector<std::string> icons(points.size());
    for (const auto& point : points) {
      // The level is read from the point's own label, so the order in which the scene returns the
      // points does not matter. Labels start at 1, the string at 0.
      const int level = std::stoi(point->Object().GetInChildren<Text>()->GetText());
      for (const char* icon : {"Won", "Current", "Ahead"}) {
        // A level showing two icons adds two letters and one showing none adds nothing, so either
        // mistake changes the string.
        if (point->Object().FindChild(icon)->IsActive()) icons.at(level - 1) += *icon;
      }
    }
    return fmt::format("{}", fmt::join(icons, ""));
  }

  void Play(bool won) {
    StartBattle();
    EndBattle(won);
    Claim();
  }
};

TEST_F(MapPopupTest, TheMarkMovesOnWithAWinAndStaysWithALoss) {
  OpenAt(5);
  // At level 5 the four before it are won and the five after it lie ahead.
  EXPECT_EQ(Points(), "WWWWCAAAAA");
  SavePictures("map_popup");
  Play(false);
  // The map is not opened again after the battle. Points also reads inactive elements, so the
  // icons must be up to date by then.
  EXPECT_EQ(Points(), "WWWWCAAAAA");
  Play(true);
  EXPECT_EQ(Points(), "WWWWWCAAAA");
}

TEST_F(MapPopupTest, TheLastLevelIsCurrentUntilItIsWon) {
  OpenAt(10);
  EXPECT_EQ(Points(), "WWWWWWWWWC");
  // There is no eleventh level for the mark to move to, so after this win no level is current.
  Play(true);
  EXPECT_EQ(Points(), "WWWWWWWWWW");
}

}  // namespace
}  // namespace app_shell
