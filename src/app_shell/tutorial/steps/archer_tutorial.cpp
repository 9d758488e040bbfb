/*
 * Teaches the player to place an archer by the city wall. `Execute` runs the guidance beside a
 * loop that refreshes the level's archers each frame and ends once one of them stands at the wall.
 * When none are left, a new one is spawned, so the player has one to place.
 */
#include "app_shell/tutorial/steps/archer_tutorial.h"

#include <algorithm>

#include "app_shell/tutorial/scripted_units.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/archer_behaviour.h"

namespace app_shell {

void ArcherTutorial::Dispose() {
  BaseTutorial::Dispose();
  // `Execute` may be cut short before it reaches its own `Hide`.
  _fields.customHand->Hide();
}

Routine ArcherTutorial::Execute() {
  if (!_fields.cityWall) co_return;
  SetKingSpeech("Place archers near wall!");
  FindArchers();
  // `FindArchers` musters only an archer it has just spawned; this covers one that was there
  // already.
  Muster();
  const RoutineHandle guide = RunAside(Guide());
  while (!IsArcherAtWall()) {
    co_await NextFrame();
    FindArchers();
  }
  // Stopped before the hint, because an archer can reach the wall within the guide's first two
  // seconds, and the guide would then still bring up its hint.
  guide.Stop();
  StopHint();
  _fields.customHand->Hide();
  co_await RealSeconds(2);
  ShowInfo("Archers will shoot enemies");
}

Routine ArcherTutorial::Guide() {
  constexpr float kHintHeight = -160;
  const auto atWall = [this] { return DropPoint(Player(), *_fields.cityWall); };
  co_await RealSeconds(2);
  // Before the press that ends the hint, which would otherwise pick nothing up.
  ToggleCollector(true);
  _fields.customHand->Guide([this] { return ArcherPoint(); }, atWall, [this] { return IsHintShowing(); });
  co_await KeepHint({.type = TutorialType::MoveUnit,
                     .caption = "Move archers near wall\n and drop",
                     .yPos = kHintHeight,
                     .aim = atWall});
}

void ArcherTutorial::FindArchers() const {
  TutorialLevel().SetArchers();
  if (!TutorialLevel().Archers().empty()) return;
  GiveLastingUnits(Player(), _fields.unitToSpawn, 1);
  // Refreshes the list again, as `Muster` takes its archer from there.
  TutorialLevel().SetArchers();
  Muster();
}

void ArcherTutorial::Muster() const {
  if (TutorialLevel().Archers().empty() || !_fields.musterPoint) return;
  const Ref<battle::ArcherBehaviour> archer = TutorialLevel().Archers().front();
  // An archer in the player's hand is left alone.
  if (!archer->Collected()) StepOut(*archer, _fields.musterPoint->Position());
}

// Only the distance along x counts: with the wall at x 10, an archer must be between 7 and 13. One
// that is carried past does not count until it is dropped.
bool ArcherTutorial::IsArcherAtWall() const {
  constexpr float kNear = 3;
  const float wallX = _fields.cityWall->Object().Position().x;
  return std::ranges::any_of(TutorialLevel().Archers(), [wallX](const Ref<battle::ArcherBehaviour>& archer) {
    return !archer->Collected() && std::abs(archer->Position().x - wallX) < kNear;
  });
}

Vec2 ArcherTutorial::ArcherPoint() const {
  const auto archers = TutorialLevel().Archers();
  // Once the front archer is picked up, the guiding hand starts from the player's hand instead.
  if (archers.empty() || archers.front()->Collected()) return ScreenPointOf(Player().Collector()->CollectPoint());
  return PickUpPoint(*archers.front());
}

}  // namespace app_shell
