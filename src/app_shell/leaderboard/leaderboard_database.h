#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app_shell/leaderboard/country_flags_container.h"
#include "engine/scene/component.h"

namespace app_shell {

/// Makes up the competitors of the league table. Every draw is on its own, so two may share a name.
class LeaderboardDatabase final : public Component {
 public:
  struct Fields {
    std::vector<std::string> names;
    CountryFlagsContainer countryFlagsContainer;
  };

  explicit LeaderboardDatabase(Fields fields) : _fields(std::move(fields)) {}

  std::string GetName(bool isPlayer) const;
  Asset<Sprite> GetFlag(bool isPlayer) const;

 private:
  Fields _fields;
};

}  // namespace app_shell
