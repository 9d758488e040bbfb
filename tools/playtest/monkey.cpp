/*
 * Plays by chance for a set time, mixing random touches with a small share of sensible play.
 * PlayMonkey fills stretches of about 15 seconds with turns, takes a picture after each stretch,
 * and regularly requires that the game still offers a way on. Its draws come from one stream made
 * from the host's seed, so adding or reordering a draw changes all that follows for that seed.
 * Touches aim at things that can be seen, and otherwise go anywhere on the screen.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "playtest/buttons.h"
#include "playtest/gestures.h"
#include "playtest/way_on.h"

namespace playtest {
namespace {

using battle::SessionController;

// Keeps nothing between whims but references to the test, its finger and the random stream, so a
// new one can be made for each whim. All three must outlive it.
class Monkey {
 public:
  Monkey(Playtest& test, RandomStream& random) : _test(test), _finger(test.Finger()), _random(random) {}

  void DoAnything() {
    struct Whim {
      int percent;
      void (Monkey::*act)();
    };
    // The shares must add up to 100, or the highest draws would run off the end of the table and
    // do nothing.
    static constexpr std::array<Whim, 10> kWhims{{
        {20, &Monkey::TapAnywhere},
        {20, &Monkey::PressAnyButton},
        {4, &Monkey::PressTwoButtons},
        {8, &Monkey::TapAnyCastle},
        {21, &Monkey::CarryAnyUnit},
        {12, &Monkey::Scribble},
        {6, &Monkey::Pinch},
        {3, &Monkey::GoBack},
        {2, &Monkey::Leave},
        {4, &Monkey::Idle},
    }};
    int percent = _random.Range(0, 100);
    for (const Whim& whim : kWhims) {
      // A draw of 45 goes to 25, 5, 1 and then -7, which picks the fourth whim, TapAnyCastle.
      percent -= whim.percent;
      if (percent < 0) return (this->*whim.act)();
    }
  }

 private:
  bool Chance(float share) { return _random.Value() < share; }

  template <class Range>
  auto AnyOf(const Range& items) {
    // Needs at least one item, or there is no index to draw. The result is a copy, and so outlives
    // a temporary list.
    return items[_random.Range(0, static_cast<int>(items.size()))];
  }

  static Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

  // Braces fix the order of the two draws, so a seed gives the same point with every compiler.
  Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * ScreenSize(); }

  /// Where it is seen, if it is.
  Vec2 AimAt(Vec3 point) { return IsInView(point) ? OnScreen(point) : Anywhere(); }

  Vec2 AnyButton() {
    // Or the menu would hardly be seen, and no battle would come to its end.
    constexpr float kLeavingShare = 0.1f;
    // Drawn once for the whole list, not for each button: nine times in ten both leaving buttons
    // are out, and otherwise they compete with all the others.
    const bool mayLeave = Chance(kLeavingShare);
    std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
    std::erase_if(buttons, [&](const Ref<Button>& button) {
      const std::string& name = button->Object().Name();
      return !CanPress(button) || (!mayLeave && (name == "Restart" || name == "Battle"));
    });
    return buttons.empty() ? Anywhere() : MiddleOf(*AnyOf(buttons));
  }

  void TapAnywhere() { _finger.Tap(Anywhere()); }

  void PressAnyButton() {
    const Vec2 button = AnyButton();
    // One time in five it taps three times at the same pixel, without looking whether the button
    // is still there.
    for (int taps = Chance(0.2f) ? 3 : 1; taps > 0; --taps) _finger.Tap(button);
  }

  void PressTwoButtons() {
    const virtual_host::ScriptedFinger::Pair buttons{AnyButton(), AnyButton()};
    _finger.MoveTwo([buttons](float /*progress*/) { return buttons; }, 0.05f);
  }

  void TapAnyCastle() {
    if (!SessionController::IsRunning()) return PressAnyButton();
    // With two sides the first is chosen nine times in ten: 0.8 directly, and half of the
    // remaining 0.2.
    const Ref<battle::ActorController> side =
        Chance(0.8f) ? SessionController::Actors().front() : AnyOf(SessionController::Actors());
    _finger.Tap(side->IsDefeated() ? Anywhere() : AimAt(KeepOf(*side)));
  }

  void CarryAnyUnit() {
    if (!SessionController::IsRunning() || SessionController::Player()->OwnedUnits().empty()) return Scribble();
    const Ref<battle::PlayerController> player = SessionController::Player();
    const Vec2 wall = AimAt(AnyOf(player->WallController()->Walls())->Center());
    std::vector<Vec2> path;
    // One to three units. Their pixels are fixed before the finger goes down, so one that walks on
    // may be missed, and the same unit may be drawn twice.
    for (int count = _random.Range(1, 4); count > 0; --count) {
      path.push_back(AimAt(AnyOf(player->OwnedUnits())->Position() + kUp));
    }
    path.push_back(Chance(0.7f) ? wall : Anywhere());
    Stroke(path);
  }

  void Scribble() {
    std::vector<Vec2> path(_random.Range(2, 5));
    std::ranges::generate(path, [this] { return Anywhere(); });
    Stroke(path);
  }

  /// Now and then something else happens while the finger is down.
  void Stroke(const std::vector<Vec2>& path) {
    _finger.Press(path.front());
    for (size_t index = 1; index < path.size(); ++index) _finger.MoveTo(path[index]);
    // Each is drawn by itself, so one stroke can have several; about 14 in 100 have at least one
    // (1 - 0.95³).
    if (Chance(0.05f)) Leave();
    if (Chance(0.05f)) GoBack();
    if (Chance(0.05f)) Idle();
    _finger.Release();
  }

  void Pinch() {
    const Vec2 center = Anywhere();
    const float spread = _random.Range(0.4f, 2.5f);
    _finger.Pinch(center, spread, _random.Range(-90.0f, 90.0f));
  }

  void GoBack() { _finger.PressBack(); }

  void Leave() { _test.Pause(_random.Range(1, 600)); }

  void Idle() { _test.Wait(_random.Range(0.5f, 3.0f)); }

  Playtest& _test;
  virtual_host::ScriptedFinger& _finger;
  RandomStream& _random;
};

void TakeTurn(Playtest& test, RandomStream& random) {
  // Chance alone would never win a battle, or get through the tutorial.
  constexpr float kSensibleShare = 0.1f;
  constexpr float kQuittingShare = 0.001f;
  const float draw = random.Value();
  // One draw decides among three: below 0.001 a restart, from there to 0.1 sensible play, which
  // makes 9.9 percent of turns, and above that a whim.
  if (draw < kQuittingShare) {
    test.Restart();
  } else if (draw < kSensibleShare) {
    PlayOn(test, random.Range(1.0f, 6.0f));
  } else {
    DoAnything(test, random);
  }
}

}  // namespace

void DoAnything(Playtest& test, RandomStream& random) { Monkey(test, random).DoAnything(); }

Ending PlayMonkey(Playtest& test) {
  constexpr double kSecondsPerShot = 15;
  constexpr int kShotsPerCheck = 4;
  // Not the sequence that the game draws from the same seed.
  RandomStream random(~test.Host().seed);
  const double end = 60.0 * test.Options().minutes.value_or(1);
  for (int shots = 1; test.Seconds() < end; ++shots) {
    // The last stretch is cut at the end of the run. A turn is not cut short, though, so a stretch
    // can run over by the rest of its last turn.
    const double nextShot = std::min(end, test.Seconds() + kSecondsPerShot);
    while (test.Seconds() < nextShot) TakeTurn(test, random);
    test.Shoot("monkey");
    // The second condition covers a run whose time is up before the next fourth picture, so that
    // its end is checked too.
    if (shots % kShotsPerCheck == 0 || test.Seconds() >= end) RequireWayOn(test);
  }
  return {};
}

}  // namespace playtest
