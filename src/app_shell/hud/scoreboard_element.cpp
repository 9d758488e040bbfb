/*
 * Ranks the rows by the size of their sides and sends each to its slot. `Setup` fills the rows,
 * lets the layout group place them once, and records those places as slots after a short delay.
 * Every later change of score or defeat goes through `UpdateScores`, which sorts, works out who
 * passes whom, and starts the glides.
 */
#include "app_shell/hud/scoreboard_element.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#include "app_shell/hud/passing_lanes.h"
#include "battle/session/scoreboard.h"
#include "battle/sides/actor_controller.h"
#include "engine/core/log.h"
#include "engine/core/stable_sort.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"

namespace app_shell {

using battle::ActorController;

void ScoreboardElement::Setup(const battle::Scoreboard& scoreboard) {
  // Renewing the scope first ends what the previous battle left bound to it, including a pending
  // `SavePositions`.
  Dispose();
  // `SavePositions` switched the layout off for the last battle, and it is needed again to place
  // the new rows.
  Object().GetInChildren<LayoutGroup>()->SetComponentEnabled(true);
  if (!FillRows(scoreboard)) return Log::Error("There isn't Enough ScoreElement for this much players");
  SavePositions();
  battle::Scoreboard::ScoreboardChanged().Add(_battle, [this] { UpdateScores(); });
  ActorController::Defeated().Add(_battle, [this](const ActorController& actor) { OnActorDefeat(actor); });
}

bool ScoreboardElement::FillRows(const battle::Scoreboard& scoreboard) {
  for (const Ref<ScoreElement>& row : _fields.scoreElements) row->Object().SetActive(false);
  _activeElements.clear();
  _defeatedElements.clear();
  _elementPositions.clear();
  _arranged.clear();
  for (const Ref<ActorController>& actor : scoreboard.OrderedActors()) {
    if (_activeElements.size() == _fields.scoreElements.size()) return false;
    ScoreElement& row = *_activeElements.emplace_back(_fields.scoreElements[_activeElements.size()]);
    row.Object().SetActive(true);
    row.SetActive(true);
    row.Setup(actor);
  }
  return true;
}

void ScoreboardElement::SavePositions() {
  // The rows are copied in the order they were filled, because `_activeElements` may be sorted or
  // lose a row before the delay is over.
  tween::Delay(_battle, 2 * Time::kPhysicsStep, [this, rows = _activeElements] {
    LayoutGroup& layout = *Object().GetInChildren<LayoutGroup>();
    layout.Arrange();  // After a long frame, the wait is over before the canvas has been laid out.
    layout.SetComponentEnabled(false);
    for (const Ref<ScoreElement>& row : rows) _elementPositions.push_back(row->Object().LocalPosition());
    UpdateScores();
  });
}

void ScoreboardElement::UpdateScores() {
  for (const Ref<ScoreElement>& row : _activeElements) row->UpdateScore();
  // Stable, so that sides of equal size keep their order and do not trade places at each update.
  StableSortInPlace(_activeElements, std::greater(), [](const auto& row) { return row->Actor()->Size(); });
  // Without slots there is nowhere to glide to, but the scores and the ranking are already up to
  // date.
  if (_elementPositions.empty()) return;

  // Into members, which keep their memory from turn to turn.
  std::vector<Ref<ScoreElement>>& arranged = _nextArranged;
  arranged.assign(_activeElements.begin(), _activeElements.end());
  // The latest to fall stands highest among the defeated: if A fell before B, B comes first and A
  // is at the bottom.
  std::ranges::copy(std::views::reverse(_defeatedElements), std::back_inserter(arranged));
  _from.clear();
  for (const Ref<ScoreElement>& row : arranged) {
    const auto was = std::ranges::find(_arranged, row);
    // On the first pass `_arranged` is empty, so each row counts as coming from its own slot, and
    // all get lane 0.
    _from.push_back(was != _arranged.end() ? static_cast<size_t>(was - _arranged.begin()) : _from.size());
  }
  PassingLanes(_from, _lanes);
  for (size_t slot = 0; slot < arranged.size(); ++slot) arranged[slot]->GlideTo(_elementPositions[slot], _lanes[slot]);
  std::swap(_arranged, arranged);
}

void ScoreboardElement::OnActorDefeat(const ActorController& actor) {
  const auto row = std::ranges::find(_activeElements, &actor, [](const auto& each) { return each->Actor().Get(); });
  if (row == _activeElements.end()) return;
  (*row)->SetActive(false);
  // Copied before the erase, which invalidates `row`.
  _defeatedElements.push_back(*row);
  _activeElements.erase(row);
  UpdateScores();
}

}  // namespace app_shell
