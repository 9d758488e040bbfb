/*
 * Writes a stat's name and value into one line, with the next level's value where asked for.
 */
#include "app_shell/popups/upgrade_spawn_info_element.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "foundation/helpers/string_extensions.h"

namespace app_shell {

void UpgradeSpawnInfoElement::Setup(const game_data::UnitStatsForUI::Pair& statPair, bool showNextLevelValues) const {
  constexpr int kDecimals = 2;
  const game_data::UpgradeStat& stat = *statPair.second.stat;
  std::string value = TrimmedText(stat.Value(), kDecimals);
  if (showNextLevelValues && !stat.IsMaxLevel()) {
    // Going from 12.25 to 13.75 reads "12.25 > 13.75", with the arrow green as well.
    value += fmt::format(" <color=green>> {}</color>", TrimmedText(stat.GetNextLevelValue(), kDecimals));
  }
  _fields.value->SetText(value);
  // Splits the stat's identifier into words, so SpawnRate reads as "Spawn Rate".
  _fields.name->SetText(foundation::SplitCamelCase(game_data::NameOf(statPair.first)));
}

}  // namespace app_shell
