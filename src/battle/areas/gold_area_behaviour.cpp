#include "battle/areas/gold_area_behaviour.h"

#include "engine/render/particle_system.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {

using game_data::StatHelper;
using game_data::UpgradeKeys;

void GoldAreaBehaviour::OnSessionStarted() { ShowBonus(UpgradeKeys::kGoldArea, 0); }

void GoldAreaBehaviour::OnCaptured() {
  if (!CanBeCaptured()) return;
  UseUp();
  AreaBehaviour::OnCaptured();
  // Whoever takes it gets what the label promises, which is the player's value.
  StatHelper::AddCurrency(OwnerId(), StatHelper::GetStat(kPlayerId, UpgradeKeys::kGoldArea)->Value());
  StatHelper::AddArea(OwnerId(), game_data::AreaType::Gold, 1);
  ToggleModel(false);
  _claimParticle->Play();
}

}  // namespace battle
