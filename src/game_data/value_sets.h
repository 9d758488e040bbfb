#pragma once

#include <array>
#include <cstddef>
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

// Each `NameOf` is a switch over every member of its enumeration, so that a member without a name does not build. The
// name is the one that the assets, the stat keys and the service use; it is empty for a number that is no member.

constexpr std::string_view NameOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::Diamond:
      return "Diamond";
    case CurrencyType::Gold:
      return "Gold";
  }
  return {};
}

constexpr std::string_view NameOf(UnitTypes type) {
  switch (type) {
    case UnitTypes::Pusher:
      return "Pusher";
    case UnitTypes::Archer:
      return "Archer";
    case UnitTypes::Giant:
      return "Giant";
  }
  return {};
}

constexpr std::string_view NameOf(UnitStatType type) {
  switch (type) {
    case UnitStatType::Health:
      return "Health";
    case UnitStatType::LifeTime:
      return "LifeTime";
    case UnitStatType::MovementSpeed:
      return "MovementSpeed";
    case UnitStatType::SpawnRate:
      return "SpawnRate";
    case UnitStatType::UpgradeCost:
      return "UpgradeCost";
    case UnitStatType::Cost:
      return "Cost";
    case UnitStatType::AttackPower:
      return "AttackPower";
    case UnitStatType::FireRate:
      return "FireRate";
    case UnitStatType::AttackRange:
      return "AttackRange";
    case UnitStatType::PushPower:
      return "PushPower";
  }
  return {};
}

constexpr std::string_view NameOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return "Easy";
    case Difficulty::Normal:
      return "Normal";
    case Difficulty::Hard:
      return "Hard";
  }
  return {};
}

constexpr std::string_view NameOf(AreaType type) {
  switch (type) {
    case AreaType::Gold:
      return "Gold";
    case AreaType::Train:
      return "Train";
    case AreaType::Stone:
      return "Stone";
  }
  return {};
}

constexpr std::string_view NameOf(KingsClothing clothing) {
  switch (clothing) {
    case KingsClothing::Crown:
      return "Crown";
    case KingsClothing::Pharaoh:
      return "Pharaoh";
    case KingsClothing::Padishah:
      return "Padishah";
    case KingsClothing::SharanPrince:
      return "SharanPrince";
    case KingsClothing::Shogun:
      return "Shogun";
    case KingsClothing::Spartan:
      return "Spartan";
    case KingsClothing::Viking:
      return "Viking";
  }
  return {};
}

/// The members of an enumeration by name, as `AssetField::OneOf` takes them.
template <class Enum, size_t Count>
using EnumNames = std::array<std::pair<std::string_view, Enum>, Count>;

/// The numbers that the tables below look for. An enumeration's members must lie among them.
inline constexpr int kLargestMemberNumber = 255;

template <class Enum>
constexpr size_t CountNamedMembers(int largest = kLargestMemberNumber) {
  size_t count = 0;
  for (int number = 0; number <= largest; ++number) count += !NameOf(static_cast<Enum>(number)).empty();
  return count;
}

/// Whether the tables miss none of the members: none is numbered beyond what they look for, up to far beyond it.
template <class Enum>
constexpr bool FitsTheTables() {
  constexpr int kFarBeyond = 4095;
  return CountNamedMembers<Enum>() == CountNamedMembers<Enum>(kFarBeyond) && NameOf(static_cast<Enum>(-1)).empty();
}

/// Each member that `NameOf` names, in the order of their numbers.
template <class Enum>
constexpr EnumNames<Enum, CountNamedMembers<Enum>()> NamedMembers() {
  EnumNames<Enum, CountNamedMembers<Enum>()> members{};
  size_t next = 0;
  for (int number = 0; number <= kLargestMemberNumber; ++number) {
    const auto member = static_cast<Enum>(number);
    if (!NameOf(member).empty()) members.at(next++) = {NameOf(member), member};
  }
  return members;
}

inline constexpr auto kCurrencyNames = NamedMembers<CurrencyType>();
inline constexpr auto kUnitTypeNames = NamedMembers<UnitTypes>();
inline constexpr auto kUnitStatNames = NamedMembers<UnitStatType>();
inline constexpr auto kDifficultyNames = NamedMembers<Difficulty>();
inline constexpr auto kAreaNames = NamedMembers<AreaType>();
inline constexpr auto kClothingNames = NamedMembers<KingsClothing>();

static_assert(FitsTheTables<CurrencyType>() && FitsTheTables<UnitTypes>() && FitsTheTables<UnitStatType>() &&
                  FitsTheTables<Difficulty>() && FitsTheTables<AreaType>() && FitsTheTables<KingsClothing>(),
              "a member is numbered beyond kLargestMemberNumber, so the name tables miss it");

}  // namespace game_data
