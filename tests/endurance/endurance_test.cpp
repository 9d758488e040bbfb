/*
 * Provides the steps that the endurance tests share: it builds a game, plays it with simulated
 * touches and reports a run that gets stuck as a test failure. A tour goes from one main menu to
 * the next by way of the shops, a battle and the claim of its reward, so tours can follow one
 * another.
 */
#include "endurance/endurance_test.h"

#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/player_controller.h"
#include "engine/scene/scene.h"
#include "playtest/buttons.h"
#include "playtest/commander.h"
#include "playtest/gestures.h"

namespace playtest {
namespace {

using battle::SessionController;

void PressEveryOffer(Playtest& test) {
  test.Wait(0.6f);
  for (const Ref<Button>& button : Scene::FindAll<Button>()) {
    // An earlier tap may have destroyed a button in this list, so the reference is tested before
    // it is used.
    const bool isOffer = button && (button->Object().Name() == "Buy" || button->Object().Name() == "Upgrade");
    if (isOffer && CanPress(button)) test.Finger().Tap(MiddleOf(*button));
  }
  TryPress(test, FindButton("Close"));
}

}  // namespace

void EnduranceTest::Play(const playtest::Setup& setup, const std::function<void(Playtest&)>& play,
                         const content::Settings& settings) {
  Playtest test(setup, content::MakeGame(settings));
  try {
    play(test);
  } catch (const Stuck& stuck) {
    // The run still goes on to Finish after this; an exception of another type leaves Play without
    // it.
    ADD_FAILURE() << stuck.what();
  }
  test.Finish("", {});
}

std::string EnduranceTest::Welcome(const Json::Object& settings) {
  const Json gameSettings(Json::Object{{"trackProgress", true}, {"liveTuneEnabled", true}});
  return Json(Json::Object{
                  {"ServerReturnCode", 0}, {"playerId", 77}, {"gameSettings", gameSettings}, {"settings", settings}})
      .Text();
}

void EnduranceTest::Serve(virtual_host::VirtualHost& host, const Json::Object& settings) {
  host.http.Answer("", {.text = R"({"ServerReturnCode": 0})"});
  host.http.Answer("/initialize", {.text = Welcome(settings)});
}

void EnduranceTest::Fight(Playtest& test, double seconds) {
  // The deadline is set once: 8 seconds from second 30 is 38. Nothing else in the loop lets time
  // pass, so Command has to, or the loop would not reach its end.
  for (const double end = test.Seconds() + seconds; SessionController::IsRunning() && test.Seconds() < end;) {
    Command(test);
  }
}

void EnduranceTest::Win() {
  if (!SessionController::IsRunning()) return;
  for (const Ref<battle::ActorController>& opponent : SessionController::ActiveAiActors()) opponent->Defeat();
}

void EnduranceTest::Tour(Playtest& test) {
  AwaitMenu(test);
  // The map stays shut until a level has been won.
  if (TryPress(test, FindButton("Map"))) PressButton(test, "Close");
  PressButton(test, "Upgrades");
  PressEveryOffer(test);
  StartBattle(test);
  Fight(test, 8);
  // The battle may be over before the 8 seconds are, and the player's keep is looked up only while
  // it runs.
  if (SessionController::IsRunning()) {
    TapAt(test, KeepOf(*SessionController::Player()));
    PressEveryOffer(test);
  }
  Win();
  PressButton(test, "Claim");
  AwaitMenu(test);
}

}  // namespace playtest
