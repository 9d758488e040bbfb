#pragma once

#include <string_view>

#include "battle/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace battle {

/// The sign above the player's hand that tells how many units it holds, and when it is full.
class CollectorCounter final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> content;
    /// The look of a full hand, and that of any other.
    Ref<SceneObject> maxContent;
    Ref<SceneObject> normalContent;
    Ref<Text> textField;
    Ref<Text> maxCountTextField;
  };

  explicit CollectorCounter(Fields fields) : _fields(fields) {}

  void Enable() const { _fields.content->SetActive(true); }
  void Disable() const { _fields.content->SetActive(false); }

  void ChangeCount(int count);
  /// The text pops.
  void SetText(std::string_view text);
  /// Showing one look hides the other.
  void ToggleMaxContent(bool toggle) const;
  void ToggleNormalContent(bool toggle) const;

 private:
  void Awake() override;
  void Update() override;

  Fields _fields;
};

}  // namespace battle
