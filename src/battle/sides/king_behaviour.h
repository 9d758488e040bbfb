#pragma once

#include <string_view>

#include "battle/layer.h"
#include "battle/sides/has_owner.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game_data/value_sets.h"

namespace battle {

class KingAnimBehaviour;
class TextBubbleBehaviour;

/// The figure on top of a castle, who urges his units on whenever they are dropped. The player's king also watches
/// the finger, speaks in the tutorial and celebrates a win.
class KingBehaviour final : public Component {
 public:
  struct Fields {
    /// What the finger that he watches can point at.
    LayerMask targetLayer;
  };

  static constexpr float kSpeechSeconds = 4;

  explicit KingBehaviour(Fields fields) : _fields(fields) {}

  void Init(int ownerId, game_data::KingsClothing clothing);
  game_data::KingsClothing GetKingClothing() const;

  void SetTextBubble(std::string_view text, float seconds = kSpeechSeconds) const;
  const TextBubbleBehaviour& TextBubble() const { return *_textBubble; }
  void ToggleTextBubble(bool shown) const;

 private:
  void Awake() override;
  void OnDestroy() override;

  void RegisterEvents();
  void OnDrag(Vec2 position, Vec2 delta) const;
  void OnUnitsDropped() const;
  void OnLevelComplete(bool success) const;

  Fields _fields;
  int _ownerId = kPlayerId;
  Ref<KingAnimBehaviour> _anim;
  Ref<TextBubbleBehaviour> _textBubble;
};

}  // namespace battle
