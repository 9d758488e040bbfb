/*
 * Checks the counters that show gold and diamonds: how they count towards a new amount, round it,
 * reset, shake and slide. The fixture builds both on one panel from stored amounts, and the tests
 * then change the player data or raise game events and read the text and the pill's transform as
 * time runs.
 */
#include "app_shell/hud/currency_element.h"

#include <string>

#include "app_shell/flow/game_controller.h"
#include "battle/session/session_controller.h"
#include "content/screens/currency_counter.h"
#include "engine/scene/scene.h"
#include "foundation/stats/player_stats.h"
#include "game_data/player/player_data.h"
#include "support/engine_test.h"

namespace app_shell {
namespace {

using game_data::CurrencyType;
using game_data::PlayerData;

class CurrencyElementTest : public test_support::EngineTest {
 protected:
  CurrencyElementTest() {
    foundation::PlayerStats::Initialize(PlayerData::Stats());
    // Set before the counters are built, so that they start at these amounts. The 99.9 must read
    // "99": a fraction is cut off, not rounded up.
    PlayerData::SetCurrencyAmount(99.9f);
    PlayerData::SetPlayerOutOfGameCurrency(100);
    SceneObject& panel = Scene::Create("Panel");
    _gold = content::AddCurrencyCounter(panel, CurrencyType::Gold);
    _diamonds = content::AddCurrencyCounter(panel, CurrencyType::Diamond);
    RunFrames();
  }

  static std::string Shown(Ref<SceneObject> counter) { return counter->GetInChildren<Text>()->GetText(); }
  const Transform& Body() const { return _gold->FindChild("pill")->Local(); }

  Ref<SceneObject> _gold;
  Ref<SceneObject> _diamonds;
};

TEST_F(CurrencyElementTest, EachCountsToItsOwnNewAmountInASecond) {
  PlayerData::SetPlayerOutOfGameCurrency(200);
  RunSeconds(0.5);
  // Halfway through the second an even count would stand at 150. The count slows towards its end,
  // so three quarters of the way, 175, is already done.
  EXPECT_NEAR(std::stoi(Shown(_diamonds)), 175, 3);
  // Changes the goal in mid-count; the counter has to go on to the new amount.
  PlayerData::SetPlayerOutOfGameCurrency(12345);
  RunSeconds(1.1);
  EXPECT_EQ(Shown(_diamonds), "12.3K");
  EXPECT_EQ(Shown(_gold), "99");
}

TEST_F(CurrencyElementTest, OnlyGoldShowsZeroWhenABattleStarts) {
  battle::SessionController::SessionStarted().Invoke();
  EXPECT_EQ(Shown(_gold), "0");
  EXPECT_EQ(Shown(_diamonds), "100");
}

TEST_F(CurrencyElementTest, ShakesWhenFundsAreShortAndEndsUpright) {
  // The second shake begins while the first is still tilting the pill. It must not take that tilt
  // for the upright position to return to.
  for (int shake = 0; shake < 2; ++shake) {
    GameController::InsufficientFunds();
    RunFrames(5);
    EXPECT_NE(Body().rotation, Quat());
  }
  RunSeconds(0.3);
  EXPECT_EQ(Body().rotation, Quat());
}

TEST_F(CurrencyElementTest, SlidesOnceToEitherSide) {
  CurrencyElement& element = *_gold->Get<CurrencyElement>();
  element.TweenLeftCoinView();
  RunSeconds(1);
  // The slide goes to a fixed place: a repeat stays at -300 and does not add up to -600.
  element.TweenLeftCoinView();
  RunSeconds(0.5);
  EXPECT_EQ(Body().position.x, -300);
  element.TweenRightCoinView();
  RunSeconds(1);
  EXPECT_EQ(Body().position.x, 300);
}

}  // namespace
}  // namespace app_shell
