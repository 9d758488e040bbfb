#pragma once

#include <map>
#include <string_view>

#include "battle/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game_data/value_sets.h"

namespace battle {

/// The sign above the player's hand that tells what kind of unit it holds, how many, and when it is full. A
/// `foundation::Billboard` beside it keeps it facing the view.
class CollectorCounter final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> content;
    /// The look of a full hand, and that of any other.
    Ref<SceneObject> maxContent;
    Ref<SceneObject> normalContent;
    Ref<Text> textField;
    Ref<Text> maxCountTextField;
    /// A picture of each kind, of which it shows the one that the hand holds.
    std::map<game_data::UnitTypes, Ref<SceneObject>> kindIcons;
    /// Says that a drop now would be sent home. Nothing in the world hides it, as the castle would hide a mark under
    /// it.
    Ref<SceneObject> refusedBadge;
  };

  explicit CollectorCounter(Fields fields) : _fields(fields) {}

  void Enable() const { _fields.content->SetActive(true); }
  void Disable() const { _fields.content->SetActive(false); }

  void ChangeCount(int count);
  void ShowKind(game_data::UnitTypes type) const;
  void ShowRefused(bool refused) const { _fields.refusedBadge->SetActive(refused); }
  /// The text pops.
  void SetText(std::string_view text);
  /// Showing one look hides the other.
  void ToggleMaxContent(bool toggle) const;
  void ToggleNormalContent(bool toggle) const;

 private:
  void Awake() override;

  Fields _fields;
};

}  // namespace battle
