#pragma once

#include "app_shell/layer.h"
#include "engine/ui/text.h"

namespace app_shell {

/// One level on the map: ahead, current or won.
class MapPointElement final : public Component {
 public:
  /// One of the icons shows at a time; at first it is `levelIcon`.
  struct Fields {
    Ref<SceneObject> levelIcon;
    Ref<SceneObject> currentLevelIcon;
    Ref<SceneObject> defeatedIcon;
    Ref<Text> levelText;
  };

  explicit MapPointElement(Fields fields) : _fields(fields) {}

  void Initialize(int level) const;
  void SetCurrent(bool isCurrent) const;
  void SetDefeated(bool isDefeated) const;

 private:
  Fields _fields;
};

}  // namespace app_shell
