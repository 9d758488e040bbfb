/*
 * Turns the parsed JSON of the data files into the game's own types and refuses entries that break
 * a rule. The public readers at the end each take the root of one file and pass its parts down to
 * the small readers above them, mostly through `ReadNamed` for objects and `List` for arrays. A
 * refusal is made on the field at fault, so the error can point to the place in the data. The
 * readers keep no state of their own, but the reward lists look up unit kinds in `DataAssets`,
 * which must be filled first.
 */
#include "game_data/models/asset_readers.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "game_data/models/data_assets.h"

namespace game_data {
namespace {

/// An object whose members are all of one form, each read by `read(name, field)`.
template <class Read>
auto ReadNamed(const AssetField& object, const Read& read) {
  // The element type is whatever `read` returns, so one template serves units, kings, colours,
  // icon tables and reward lists.
  Named<std::invoke_result_t<Read, const std::string&, const AssetField&>> values;
  for (const std::string& name : object.Names()) values.Add(name, read(name, object[name]));
  return values;
}

Asset<Sprite> ReadSprite(const AssetField& field) {
  const auto name = field.As<std::string>();
  try {
    return Sprite::Load(name);
  } catch (const AssetError&) {
    // The loading error is replaced by a refusal of this field, which ties the missing picture to
    // the entry that names it.
    field.Refuse("must name a picture in assets/pictures");
  }
}

UnitStat ReadUnitStat(const AssetField& field) {
  return {.statType = field["type"].OneOf<UnitStatType>(kUnitStatNames), .showInCharacterUI = field["shown"].Or(false)};
}

// The name is the entry's key in the file, not a member of its object. A unit is complete only
// after `SetKeys`, which builds its data keys from the name and the stats and so has to come last.
UnitData ReadUnit(const std::string& name, const AssetField& field) {
  UnitData unit{.name = name, .icon = ReadSprite(field["icon"]), .stats = field["stats"].List(ReadUnitStat)};
  // Four stats are needed in every unit. The fifth depends on the unit: one with a SpawnRate
  // passes without a Cost, and one without a SpawnRate must have a Cost.
  for (const UnitStatType needed :
       {UnitStatType::Health, UnitStatType::LifeTime, UnitStatType::MovementSpeed, UnitStatType::UpgradeCost,
        unit.HasStatType(UnitStatType::SpawnRate) ? UnitStatType::SpawnRate : UnitStatType::Cost}) {
    if (!unit.HasStatType(needed)) field["stats"].Refuse(fmt::format("must include {}", NameOf(needed)));
  }
  // Called without `autoComplete`, so reading a unit adds nothing to the in-battle table.
  unit.SetKeys();
  return unit;
}

IconKeyMatch ReadIconMatch(const AssetField& field) {
  return {.key = field["key"].As<std::string>(),
          .title = field["title"].As<std::string>(),
          .icon = ReadSprite(field["icon"]),
          .description = field["description"].Or<std::string>("")};
}

// The entry's value is itself the name of the outfit: a king has no object of his own in the file.
EnemyData ReadKing(const std::string& name, const AssetField& field) {
  return {.name = name, .clothing = field.OneOf<KingsClothing>(kClothingNames)};
}

Named<ColorData> ReadColors(const AssetField& object) {
  // Lives for one call of `ReadColors` and gathers the colours read so far. `RegisterSides` later
  // uses the colours as dictionary keys, so two sides with the same one could not be told apart.
  std::vector<Color> taken;
  return ReadNamed(object, [&](const std::string&, const AssetField& field) {
    const auto color = field["color"].As<Color>();
    if (std::ranges::find(taken, color) != taken.end()) field["color"].Refuse("must differ from the other colours");
    taken.push_back(color);
    return ColorData{color, ReadSprite(field["sprite"])};
  });
}

// `below` may equal `from` but not be less: with `from` 5, a `below` of 5 is accepted and 4 is
// refused. Negative amounts are refused by the first range.
RandomAmount ReadAmount(const AssetField& field) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const int from = field["from"].InRange(0, kMost);
  return {from, field["below"].InRange(from, kMost)};
}

// The reward is keyed by the registered asset itself and not by its name or a copy, because two
// kinds are the same only if they are the same object.
Asset<Reward> ReadUnitReward(const AssetField& object) {
  const auto kinds = DataAssets::Units();
  UnitRewardDictionary units;
  for (const std::string& name : object.Names()) {
    const auto kind = std::ranges::find(kinds, name, &UnitData::name);
    if (kind == kinds.end()) object[name].Refuse("is no kind of unit");
    units.Add(*kind, ReadAmount(object[name]));
  }
  return std::make_shared<UnitReward>(std::move(units));
}

Asset<Reward> ReadReward(const AssetField& field) {
  // The presence of `units` decides the kind of reward. When it is there, `currency` and `amount`
  // are not read.
  if (field["units"].Exists()) return ReadUnitReward(field["units"]);
  const auto currency = field["currency"].OneOf<CurrencyType>(kCurrencyNames);
  return std::make_shared<CurrencyReward>(currency, ReadAmount(field["amount"]));
}

RewardData ReadRewardData(const AssetField& field) {
  return {.prefabPath = field["crate"].As<std::string>(), .reward = ReadReward(field)};
}

/// A part of an upgrade table, by the names under which the service sends it.
template <class T>
T ReadTablePart(const AssetField& field) {
  // Walks the type and the JSON together. A record reads each member listed in its `kJsonFields`,
  // a list reads each element, and both call this function again until a plain value is reached. A
  // member added to a record's `kJsonFields` is therefore read here without further code.
  if constexpr (JsonRecord<T>) {
    T record;
    const auto read = [&]<class Member>(const JsonField<T, Member>& stored) {
      record.*stored.member = ReadTablePart<Member>(field[stored.name]);
    };
    std::apply([&](const auto&... stored) { (read(stored), ...); }, T::kJsonFields);
    return record;
  } else if constexpr (JsonList<T>) {
    return field.List(ReadTablePart<typename T::value_type>);
  } else if constexpr (std::same_as<T, ValueModifierType>) {
    // The number is checked before the cast, since a cast alone would accept numbers that match no
    // modifier.
    return static_cast<T>(field.InRange(static_cast<int>(T::Sum), static_cast<int>(T::Multiply)));
  } else {
    return field.As<T>();
  }
}

}  // namespace

InGameRoot ReadInGameTable(const AssetField& root) { return ReadTablePart<InGameRoot>(root); }

OutOfGameRoot ReadOutOfGameTable(const AssetField& root) { return ReadTablePart<OutOfGameRoot>(root); }

Named<UnitData> ReadUnits(const AssetField& root) { return ReadNamed(root, ReadUnit); }

Named<IconMatchData> ReadIconTables(const AssetField& root) {
  return ReadNamed(
      root, [](const std::string&, const AssetField& field) { return IconMatchData(field.List(ReadIconMatch)); });
}

SideIdentities ReadSides(const AssetField& root) {
  // The first king and colour are the player's, and opponents draw from the rest. With a single
  // entry, that rest would be empty and an opponent's draw would have nothing to take.
  for (const AssetField& choices : {root["kings"], root["colors"]}) {
    if (choices.Names().size() < 2) choices.Refuse("must hold the player's and at least one more");
  }
  return {.kings = ReadNamed(root["kings"], ReadKing), .colors = ReadColors(root["colors"])};
}

Named<RewardList> ReadRewardLists(const AssetField& root) {
  return ReadNamed(root, [](const std::string&, const AssetField& field) {
    // Checked before the list is built, so a `RewardList` that comes from a file has at least one
    // reward.
    if (field.Items().empty()) field.Refuse("must hold a reward");
    return RewardList{field.List(ReadRewardData)};
  });
}

}  // namespace game_data
