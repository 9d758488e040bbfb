/*
 * Keeps a ranked copy of the sides, so the winner and loser follow the last `UpdateOrder`, not the
 * sizes of the moment.
 */
#include "battle/session/scoreboard.h"

#include <algorithm>
#include <ranges>

#include "battle/sides/actor_controller.h"
#include "engine/core/class_state.h"
#include "engine/core/stable_sort.h"

namespace battle {
namespace {

struct State {
  Event<> scoreboardChanged;
};

}  // namespace

Event<>& Scoreboard::ScoreboardChanged() { return ClassState<State>().scoreboardChanged; }

void Scoreboard::UpdateOrder() {
  // Starting from the level's order lets the stable sort settle ties by it, not by the previous
  // ranking.
  _orderedActors = _actors;
  StableSortInPlace(_orderedActors, std::greater(), [](const auto& actor) { return actor->Size(); });
  ScoreboardChanged().Invoke();
}

Ref<ActorController> Scoreboard::Winner() const { return _orderedActors.empty() ? nullptr : _orderedActors.front(); }

Ref<ActorController> Scoreboard::Loser() const {
  for (const Ref<ActorController>& actor : std::views::reverse(_orderedActors)) {
    if (!actor->IsDefeated()) return actor;
  }
  return {};
}

}  // namespace battle
