/*
 * Pairs each mark with the wall at the same index in the player's ring and checks every pair once
 * per update. A watch keeps the last result, which decides when the alarm sounds and feeds the
 * next check.
 */
#include "app_shell/hud/wall_danger_controller.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app_shell/hud/wall_danger_mark.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/wall_danger.h"
#include "engine/audio/audio.h"

namespace app_shell {

using battle::CityWall;

WallDangerController::WallDangerController(Fields fields)
    : _fields(std::move(fields)), _watches(_fields.marks.size()) {}

bool WallDangerController::IsMarked(const CityWall& wall) const {
  return std::ranges::any_of(_watches, [&](const Watch& watch) { return watch.wall.Get() == &wall && watch.inDanger; });
}

void WallDangerController::OnDisable() {
  BaseGameBehaviour::OnDisable();
  for (const Ref<WallDangerMark>& mark : _fields.marks) mark->Hide();
  // Forgetting the danger lets the alarm sound again for a wall that is still threatened after
  // enabling.
  std::ranges::fill(_watches, Watch{});
}

void WallDangerController::OnUpdate() {
  const Ref<battle::PlayerController> player = battle::SessionController::Player();
  const bool isFighting = player && battle::SessionController::IsRunning();
  // Outside a running battle the list is empty, so the loop below clears each watch and hides its
  // mark.
  const std::span<const Ref<CityWall>> walls =
      isFighting ? player->WallController()->Walls() : std::span<const Ref<CityWall>>{};
  for (size_t index = 0; index < _watches.size(); ++index) {
    Watch& watch = _watches[index];
    const Ref<CityWall> wall = index < walls.size() ? walls[index] : nullptr;
    // A different wall at this index starts out of danger, so its own alarm is not swallowed by
    // that of its predecessor.
    if (watch.wall != wall) watch = {wall};
    const bool wasInDanger = watch.inDanger;
    // `wall` is set only while there is a player, so the check on it also guards the use of
    // `player`.
    watch.inDanger =
        wall && battle::IsInDanger(battle::SecondsToCrush(battle::DistanceToCastle(*wall, *player->Castle()),
                                                          battle::InwardSpeed(*wall)),
                                   wasInDanger);
    if (watch.inDanger && !wasInDanger) Audio::Play(_fields.alarm);
    WallDangerMark& mark = *_fields.marks[index];
    if (watch.inDanger) {
      mark.Show(*wall);
    } else if (mark.IsShown()) {
      mark.Hide();
    }
  }
}

}  // namespace app_shell
