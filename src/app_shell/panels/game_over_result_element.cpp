/*
 * Dresses the panel for a win or a loss and makes one portrait frame for each opponent, which
 * `Dispose` clears away again. Without a `Dispose` between two calls of `Initialize`, the old
 * frames would stay beside the new ones.
 */
#include "app_shell/panels/game_over_result_element.h"

#include <ranges>

#include "app_shell/panels/enemy_frame_element.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "foundation/helpers/hierarchy.h"

namespace app_shell {

void GameOverResultElement::Initialize(bool won, std::span<const Ref<battle::ActorController>> players) const {
  _fields.winElements->SetActive(won);
  _fields.loseElements->SetActive(!won);
  _fields.buttonText->SetText(won ? "Next Level" : "Play Again");
  // Four sides give three frames, and an empty span gives none.
  for (const Ref<battle::ActorController>& side : players | std::views::drop(1)) {
    const SceneObject& frame = _fields.enemyFrame->Instantiate(_fields.enemyFramesParent);
    const Asset<Sprite>& portrait = _fields.kingSprites[side->Castle()->King()->GetKingClothing()];
    frame.Get<EnemyFrameElement>()->Initialize(portrait, side->Name());
  }
}

void GameOverResultElement::Dispose() const { foundation::DestroyChildren(*_fields.enemyFramesParent); }

}  // namespace app_shell
