#pragma once

#include <span>
#include <vector>

#include "battle/layer.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace battle {

class ActorController;

/// The sides, ranked by the size of their territory once a turn.
class Scoreboard {
 public:
  Scoreboard() = default;
  explicit Scoreboard(const std::vector<Ref<ActorController>>& actors) : _actors(actors), _orderedActors(actors) {}

  /// Raised by every `UpdateOrder`.
  static Event<>& ScoreboardChanged();

  void UpdateOrder();

  /// The largest first; sides of one size in the level's order.
  std::span<const Ref<ActorController>> OrderedActors() const { return _orderedActors; }
  Ref<ActorController> Winner() const;
  /// The last one that still stands.
  Ref<ActorController> Loser() const;

 private:
  std::vector<Ref<ActorController>> _actors;
  std::vector<Ref<ActorController>> _orderedActors;
};

}  // namespace battle
