#pragma once

#include "app_shell/layer.h"
#include "engine/ui/text.h"
#include "game_data/facade/stat_helper.h"

namespace app_shell {

/// One stat of a unit kind in the unit popup.
class UpgradeSpawnInfoElement final : public Component {
 public:
  struct Fields {
    Ref<Text> name;
    Ref<Text> value;
  };

  explicit UpgradeSpawnInfoElement(Fields fields) : _fields(fields) {}

  /// The next level's value follows in green, if there is one.
  void Setup(const game_data::UnitStatsForUI::Pair& statPair, bool showNextLevelValues) const;

 private:
  Fields _fields;
};

}  // namespace app_shell
