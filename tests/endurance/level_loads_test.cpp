/*
 * Loads level after level in one game and checks that no more is alive at the end than near the
 * start. The first loads fill the caches, then a census of engine objects and the heap in use are
 * noted. After the later loads the census must be the same, and the heap nearly so.
 */
#include <fmt/format.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "app_shell/flow/in_game_controller.h"
#include "endurance/endurance_test.h"
#include "game_data/player/player_data.h"
#include "playtest/buttons.h"
#include "support/long_run.h"

namespace playtest {
namespace {

/// Without the virtual machine's notes of every sound and impact.
size_t HeapInUse(virtual_host::VirtualHost& host) {
  host.speaker = {};
  host.haptics = {};
#if __has_feature(address_sanitizer)
  return __sanitizer_get_current_allocated_bytes();
#else
  // Large blocks that malloc maps separately are not part of uordblks, so hblkhd is added.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

std::string TextOf(const Census& census) {
  return fmt::format("{} objects, {} routines, {} tweens, {} subscriptions", census.objects, census.routines,
                     census.tweens, census.subscriptions);
}

class LevelLoads : public EnduranceTest {
 protected:
  static void WinAndClaim(Playtest& test) {
    StartBattle(test);
    Fight(test, test_support::IsLongRun() ? 60 : 3);
    Win();
    PressButton(test, "Claim");
    AwaitMenu(test);
  }

  static void Reload(Playtest& test, int level) {
    // Level 1 is stored as 2. It is set before the restart, so that the restart finds it.
    game_data::PlayerData::SetPlayerLevel(level + 1);
    app_shell::InGameController::Instance()->RestartLevel();
    test.Wait(3);
  }
};

TEST_F(LevelLoads, FiftyLeaveAsMuchAliveAsFive) {
  const auto play = [](Playtest& test) {
    // Shapes and pictures are made when they are first needed, and kept: the first loads see every kind of land.
    Tour(test);
    Reload(test, 6);
    Reload(test, 10);
    Reload(test, 1);
    // Both measurements follow a load of level 1, so that they compare like with like.
    const std::string census = TextOf(test.TheEngine().TakeCensus());
    const size_t heap = HeapInUse(test.Host());

    for (int load = 6; load < 50; ++load) {
      // Of the 44 loads from 6 to 49, a short run plays the 15 multiples of 3 as battles and just
      // reloads for the other 29.
      if (test_support::IsLongRun() || load % 3 == 0) {
        WinAndClaim(test);
      } else {
        Reload(test, load);
      }
    }
    Reload(test, 1);
    fmt::print("After five: {}, {} bytes. After fifty: {} bytes.\n", census, heap, HeapInUse(test.Host()));
    EXPECT_EQ(TextOf(test.TheEngine().TakeCensus()), census);
    // Allows growth of 5 percent: from 100 MB, the end must stay below 105 MB.
    EXPECT_LT(HeapInUse(test.Host()), heap + heap / 20);
  };
  Play({.level = 1}, play, {});
}

}  // namespace
}  // namespace playtest
