#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game_data/layer.h"

// The numbers of these enumerations are saved, and sent by the service: they must not change.

namespace game_data {

/// Diamonds are the player's and are kept; gold is earned and spent by every side within one battle.
enum class CurrencyType { Diamond = 0, Gold = 1 };

enum class UnitTypes { Pusher = 0, Archer = 1, Giant = 2 };

enum class UnitStatType {
  Health = 0,
  LifeTime = 1,
  MovementSpeed = 2,
  SpawnRate = 97,
  UpgradeCost = 98,
  Cost = 99,
  AttackPower = 10,
  FireRate = 11,
  AttackRange = 12,
  PushPower = 20,
};

/// Shifts the number of permanent upgrades that a side receives.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

enum class AreaType { Gold = 0, Train = 1, Stone = 2 };

enum class ValueModifierType { Sum = 0, Multiply = 1 };

/// A king's outfit.
enum class KingsClothing {
  Crown = 0,
  Pharaoh = 1,
  Padishah = 2,
  SharanPrince = 3,
  Shogun = 4,
  Spartan = 5,
  Viking = 6
};

/// The side that the player plays. The opponents follow from 1.
inline constexpr int kPlayerId = 0;

/// The members of an enumeration by name, as `AssetField::OneOf` takes them.
template <class Enum, size_t Count>
using EnumNames = std::array<std::pair<std::string_view, Enum>, Count>;

inline constexpr EnumNames<CurrencyType, 2> kCurrencyNames{{
    {"Diamond", CurrencyType::Diamond},
    {"Gold", CurrencyType::Gold},
}};

inline constexpr EnumNames<UnitTypes, 3> kUnitTypeNames{{
    {"Pusher", UnitTypes::Pusher},
    {"Archer", UnitTypes::Archer},
    {"Giant", UnitTypes::Giant},
}};

inline constexpr EnumNames<UnitStatType, 10> kUnitStatNames{{
    {"Health", UnitStatType::Health},
    {"LifeTime", UnitStatType::LifeTime},
    {"MovementSpeed", UnitStatType::MovementSpeed},
    {"SpawnRate", UnitStatType::SpawnRate},
    {"UpgradeCost", UnitStatType::UpgradeCost},
    {"Cost", UnitStatType::Cost},
    {"AttackPower", UnitStatType::AttackPower},
    {"FireRate", UnitStatType::FireRate},
    {"AttackRange", UnitStatType::AttackRange},
    {"PushPower", UnitStatType::PushPower},
}};

inline constexpr EnumNames<Difficulty, 3> kDifficultyNames{{
    {"Easy", Difficulty::Easy},
    {"Normal", Difficulty::Normal},
    {"Hard", Difficulty::Hard},
}};

inline constexpr EnumNames<AreaType, 3> kAreaNames{{
    {"Gold", AreaType::Gold},
    {"Train", AreaType::Train},
    {"Stone", AreaType::Stone},
}};

inline constexpr EnumNames<KingsClothing, 7> kClothingNames{{
    {"Crown", KingsClothing::Crown},
    {"Pharaoh", KingsClothing::Pharaoh},
    {"Padishah", KingsClothing::Padishah},
    {"SharanPrince", KingsClothing::SharanPrince},
    {"Shogun", KingsClothing::Shogun},
    {"Spartan", KingsClothing::Spartan},
    {"Viking", KingsClothing::Viking},
}};

/// The member's name as it is spelt above; empty for a number that is no member.
std::string_view NameOf(CurrencyType type);
std::string_view NameOf(UnitTypes type);
std::string_view NameOf(UnitStatType type);

}  // namespace game_data
