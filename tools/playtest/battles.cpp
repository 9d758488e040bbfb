/*
 * Plays whole battles and campaigns through the game's own menu, with different players at the
 * controls. PlayLevel is the common path: it waits for the menu, starts the battle, calls the
 * given player again and again until a Referee has heard the session end, then claims the reward
 * and returns to the menu. The campaigns repeat this and buy upgrades in between until the levels
 * run out or too many battles are lost.
 */
#include "playtest/battles.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app_shell/flow/in_game_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "game_data/game_config.h"
#include "game_data/player/player_data.h"
#include "playtest/buttons.h"
#include "playtest/commander.h"
#include "playtest/learner.h"
#include "playtest/novice.h"
#include "playtest/pupil.h"
#include "playtest/shopping.h"

namespace playtest {
namespace {

using battle::SessionController;
using game_data::PlayerData;

constexpr double kSecondsPerShot = 15;
/// From the battle button until the introduction shows the whole map.
constexpr float kSecondsToTopView = 1;

/// Notes how the next battle goes.
class Referee {
 public:
  Referee() {
    SessionController::SessionEnded().Add(_scope, [this](bool won) { OnEnded(won); });
    // The session has seen a defeat before this does, so the last one arrives after the end.
    battle::ActorController::Defeated().Add(_scope, [this] { _lastDefeat = SessionController::SessionTotalTime(); });
  }

  const std::optional<Ending>& Result() const { return _result; }

 private:
  void OnEnded(bool won) {
    constexpr float kTolerance = 0.1f;
    const float seconds = SessionController::SessionTotalTime();
    // The last defeat is still the one before this end, or 0 if there was none. With a timeout of
    // 120, a defeat at 60 and the end at 180, 120 > 119.9 means the timer decided; an end at 100
    // would not.
    _result = {.outcome = won ? Outcome::Won : Outcome::Lost,
               .battleSeconds = seconds,
               .byTimer = seconds - _lastDefeat > game_data::GameConfig::DefeatTimeout() - kTolerance};
  }

  Scope _scope;
  float _lastDefeat = 0;
  std::optional<Ending> _result;
};

Ending PlayLevel(Playtest& test, const std::function<void(Playtest&)>& act) {
  AwaitMenu(test);
  // Listens only after the menu is reached, so nothing that the tutorial reports is taken for this
  // battle's result, and before the start, so nothing is missed.
  const Referee referee;
  StartBattle(test);
  const double start = test.Seconds();
  // The player acts in the loop's step, so it also runs after a continue. It has to let time pass,
  // or neither the battle nor the limit would ever be reached.
  for (double nextShot = start; !referee.Result(); act(test)) {
    if (test.Seconds() - start > LongestBattle()) throw Stuck("The battle does not end.");
    if (test.Seconds() < nextShot) continue;
    test.Shoot("battle");
    nextShot += kSecondsPerShot;
  }
  test.Shoot("end");
  PressButton(test, "Claim");
  AwaitMenu(test);
  return referee.Result().value();
}

/// One battle of a campaign, told on a line of its own, and then the permanent upgrades that its diamonds pay for.
Ending PlayCampaignBattle(Playtest& test, const std::function<void(Playtest&)>& act) {
  // Read before the battle, since a win can change it.
  const int level = PlayerData::FixedPlayerLevel();
  const Ending battle = PlayLevel(test, act);
  // The upgrades are bought while the arguments are worked out, so this line does more than print.
  fmt::print("Level {}: {} in {:.0f} s; permanent upgrades bought: {}\n", level,
             battle.outcome == Outcome::Won ? "won" : "lost", battle.battleSeconds, BuyPermanentUpgrades(test));
  return battle;
}

/// Not the sequences that the game, the monkey or the novice draw from the same seed.
constexpr uint64_t kLearnerStream = 0x6c6561726e6572;

}  // namespace

void AwaitMenu(Playtest& test) {
  if (!PlayerData::TutorialPlayed()) PlayTutorial(test);
  AwaitButton(test, "Battle");
}

void StartBattle(Playtest& test) {
  Scope waiting;
  bool hasStarted = false;
  // Subscribed before the press, because the battle may start during the wait for the picture.
  SessionController::SessionStarted().Add(waiting, [&] { hasStarted = true; });
  PressButton(test, "Battle");
  test.Wait(kSecondsToTopView);
  test.Shoot("map");
  test.WaitUntil("the battle to start", [&] { return hasStarted; });
}

double LongestBattle() {
  // Allows one full timeout for each side: four sides at 120 seconds give 480.
  return game_data::GameConfig::DefeatTimeout() * static_cast<double>(SessionController::Actors().size());
}

Ending PlayBattle(Playtest& test) { return PlayLevel(test, Command); }

Ending PlayNovice(Playtest& test) {
  // Not the sequences that the game or the monkey draws from the same seed.
  constexpr uint64_t kNoviceStream = 0x6e6f76696365;
  // Mixing the seed with a constant keeps a run repeatable while giving this player its own
  // sequence.
  RandomStream random(test.Host().seed ^ kNoviceStream);
  Novice novice(random);
  return PlayLevel(test, [&](Playtest& each) { novice.Act(each); });
}

Ending PlayLearner(Playtest& test) {
  RandomStream random(test.Host().seed ^ kLearnerStream);
  Learner learner(random);
  return PlayLevel(test, [&](Playtest& each) { learner.Act(each); });
}

Ending PlayIdle(Playtest& test) {
  // Does nothing but advance the game by a frame, which the battle loop relies on.
  return PlayLevel(test, [](Playtest& idle) { idle.RunFrame(); });
}

Ending PlayCampaign(Playtest& test) {
  constexpr int kMostTries = 8;
  AwaitMenu(test);
  Ending campaign;
  const auto levelCount = std::ssize(app_shell::InGameController::Instance()->Levels());
  for (int tries = 1; PlayerData::FixedPlayerLevel() <= levelCount; ++tries) {
    const int level = PlayerData::FixedPlayerLevel();
    // Reached only after eight losses in a row on one level.
    if (tries > kMostTries) throw Stuck(fmt::format("Level {} was lost {} times.", level, kMostTries));
    const Ending battle = PlayCampaignBattle(test, Command);
    campaign.battleSeconds += battle.battleSeconds;
    // The loop's step makes this 1 again for the next level.
    if (battle.outcome == Outcome::Won) tries = 0;
  }
  return campaign;
}

Ending PlayLearnerCampaign(Playtest& test) {
  // Battles lost on one level, after which a person puts the game away.
  constexpr int kMostTries = 8;
  RandomStream random(test.Host().seed ^ kLearnerStream);
  // One learner plays the whole campaign, so whatever it keeps carries over from battle to battle,
  // unlike in PlayLearner.
  Learner learner(random);
  AwaitMenu(test);
  Ending campaign{.outcome = Outcome::Won, .tries = std::vector<int>()};
  std::vector<int>& tries = *campaign.tries;
  const auto levelCount = std::ssize(app_shell::InGameController::Instance()->Levels());
  for (int reached = 0; PlayerData::FixedPlayerLevel() <= levelCount;) {
    const int level = PlayerData::FixedPlayerLevel();
    // Opens a new count whenever the level differs from the last one seen. Two losses and then a
    // win leave a 3 for that level.
    if (level != std::exchange(reached, level)) tries.push_back(0);
    // Checked before the try is counted, so eight battles are played and a ninth is not.
    if (tries.back() == kMostTries) {
      campaign.outcome = Outcome::Lost;
      break;
    }
    ++tries.back();
    const Ending battle = PlayCampaignBattle(test, [&](Playtest& each) { learner.Act(each); });
    campaign.battleSeconds += battle.battleSeconds;
    // The first loss is compared with itself, so the value stays empty only if no battle was lost.
    if (battle.outcome != Outcome::Won)
      campaign.shortestLoss = std::min(campaign.shortestLoss.value_or(battle.battleSeconds), battle.battleSeconds);
  }
  return campaign;
}

}  // namespace playtest
