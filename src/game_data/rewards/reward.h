#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/resources.h"
#include "foundation/core/serializable_dictionary.h"
#include "game_data/models/unit_data.h"

namespace game_data {

/// What a loot box holds.
class Reward {
 public:
  virtual ~Reward() = default;

  /// Pays the side that opened the box at `spawnPos`, and says so in a floating text.
  virtual void Activate(int ownerId, Vec3 spawnPos) const = 0;
};

/// A whole number from `from` up to, but without, `below`; `from` when the two are equal.
struct RandomAmount {
  int Draw() const;

  int from = 0;
  int below = 0;
};

/// Gold for any side, or diamonds for the player alone.
class CurrencyReward final : public Reward {
 public:
  CurrencyReward(CurrencyType type, RandomAmount amount) : _type(type), _amount(amount) {}

  void Activate(int ownerId, Vec3 spawnPos) const override;

 private:
  CurrencyType _type;
  RandomAmount _amount;
};

using UnitRewardDictionary = foundation::SerializableDictionary<Asset<UnitData>, RandomAmount>;

/// Units that appear at the box.
class UnitReward final : public Reward {
 public:
  explicit UnitReward(UnitRewardDictionary units) : _units(std::move(units)) {}

  void Activate(int ownerId, Vec3 spawnPos) const override;

 private:
  UnitRewardDictionary _units;
};

/// A reward and the loot box that carries it.
struct RewardData {
  /// Empty while no template has that path.
  Ref<Template> Prefab() const { return Resources::LoadTemplate(prefabPath); }

  std::string prefabPath;
  Asset<Reward> reward;
};

/// The rewards from which a loot box is drawn, all equally likely.
struct RewardList {
  std::vector<RewardData> data;
};

}  // namespace game_data
