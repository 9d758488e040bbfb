#pragma once

#include <utility>
#include <vector>

#include "app_shell/hud/score_element.h"

namespace battle {
class Scoreboard;
}  // namespace battle

namespace app_shell {

/// The HUD's ranking of the sides by territory. A layout group on or below its object gives the rows their slots;
/// from then on they glide between those, passing one another side by side, and the defeated sides fill them from the
/// bottom.
class ScoreboardElement final : public Component {
 public:
  struct Fields {
    /// One for each side that a battle can have.
    std::vector<Ref<ScoreElement>> scoreElements;
  };

  explicit ScoreboardElement(Fields fields) : _fields(std::move(fields)) {}

  /// Follows that battle until `Dispose`.
  void Setup(const battle::Scoreboard& scoreboard);
  void Dispose() { _battle.Renew(); }

 private:
  /// False if the rows run out.
  bool FillRows(const battle::Scoreboard& scoreboard);
  void SavePositions();
  void UpdateScores();
  void OnActorDefeat(const battle::ActorController& actor);

  Fields _fields;
  /// The best first.
  std::vector<Ref<ScoreElement>> _activeElements;
  /// In the order of their defeat.
  std::vector<Ref<ScoreElement>> _defeatedElements;
  /// The slots from the top. Empty until the layout has placed the rows.
  std::vector<Vec3> _elementPositions;
  /// Every row, in the order of the slots that they were last sent to.
  std::vector<Ref<ScoreElement>> _arranged;
  /// Scratch space of `UpdateScores`: the order that it sends the rows to, and their slots and lanes on the way.
  std::vector<Ref<ScoreElement>> _nextArranged;
  std::vector<size_t> _from;
  std::vector<int> _lanes;
  Scope _battle;
};

}  // namespace app_shell
