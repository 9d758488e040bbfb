#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/json_record.h"
#include "foundation/core/serializable_dictionary.h"
#include "game_data/value_sets.h"

namespace game_data {

struct AreaData {
  AreaType areaType = AreaType::Gold;
  int count = 0;

  static constexpr std::tuple kJsonFields{JsonField{"AreaType", &AreaData::areaType},
                                          JsonField{"Count", &AreaData::count}};
};

/// How many areas of each kind one side holds. The live counts are shared by all copies of a record and are never
/// saved: the stored form keeps the counts that it was made with.
class PlayerAreaData {
 public:
  PlayerAreaData() = default;
  explicit PlayerAreaData(int controllerId);

  int ControllerId() const { return _controllerId; }

  int GetCount(AreaType type) const;
  /// A count never falls below 0.
  void AddCount(AreaType type, int amount);
  void SetCount(AreaType type, int count);

 private:
  using Counts = foundation::SerializableDictionary<AreaType, int>;

  int _controllerId = 0;
  std::vector<AreaData> _areaData;
  /// The counts that have been written; the others are still those of `_areaData`.
  std::shared_ptr<Counts> _areaCounts = std::make_shared<Counts>();

 public:
  static constexpr std::tuple kJsonFields{JsonField{"ControllerID", &PlayerAreaData::_controllerId},
                                          JsonField{"AreaData", &PlayerAreaData::_areaData}};
};

}  // namespace game_data
