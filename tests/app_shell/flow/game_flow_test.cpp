#include "app_shell/game_test.h"
#include "app_shell/panels/game_content_types.h"
#include "support/pictures.h"

namespace app_shell {
namespace {

using GameFlow = GameTest;

TEST_F(GameFlow, Pictures) {
  StartGame();
  SavePictures("loading");
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  SavePictures("menu");
  StartBattle();
  RunSeconds(3);
  SavePictures("hud");
  EndBattle(true);
  SavePictures("won");
  Claim();
  StartBattle();
  EndBattle(false);
  SavePictures("lost");
  Claim();
}

}  // namespace
}  // namespace app_shell
