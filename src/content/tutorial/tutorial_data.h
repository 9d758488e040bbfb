#pragma once

#include "content/levels/level_data.h"

namespace content {

/// A view of the tutorial's camera, which always looks north as the battle view does.
struct TutorialView {
  /// The ground in the middle of the screen.
  Vec3 subject;
  float distance = 0;
};

/// What the tutorial's file in assets/levels/ says: a level, and what its steps need. The opponent is to the right of
/// the player, and a gold area ahead.
struct TutorialData {
  LevelData level;

  TutorialView areaView;
  TutorialView crateView;
  TutorialView opponentView;
  /// The castle's door and the north wall, as far as that can go.
  TutorialView wallView;
  /// The opponent's wall drawing near.
  TutorialView threatView;
  /// The castle wherever it is pushed, and the wall that faces the opponent.
  TutorialView castleView;
  /// Both castles.
  TutorialView battleView;

  Vec3 cratePosition;
  Vec3 archerPosition;
  /// How near a wall the player's drops must be. More forgiving than in a battle.
  float dropReach = 0;
  /// How far from its castle the opponent's wall halts.
  float opponentReach = 0;
  /// How many unseen pushers win the last fight.
  int finalPushers = 0;
};

/// Throws `AssetError`.
TutorialData LoadTutorial(std::string_view name);

}  // namespace content
