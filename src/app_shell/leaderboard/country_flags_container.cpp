/*
 * Finds a flag for a country code in a dictionary with lower-case keys, falls back to a default
 * flag, and draws random codes from the same dictionary.
 */
#include "app_shell/leaderboard/country_flags_container.h"

#include <algorithm>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "foundation/helpers/list_extensions.h"

namespace app_shell {

Asset<Sprite> CountryFlagsContainer::GetFlag(std::string_view countryCode) const {
  if (countryCode.empty()) {
    Log::Error("Country Code is NULL or EMPTY!!!");
    countryCode = "NaN";
  }
  // The keys are in lower case, so "US" is looked up as "us".
  std::string code(countryCode);
  std::ranges::transform(code, code.begin(), ToLower);
  const Asset<Sprite>* flag = _flags.TryGetValue(code);
  return flag != nullptr ? *flag : _defaultFlag;
}

std::string CountryFlagsContainer::GetRandomCountryCode() const { return foundation::GetRandomElement(_flags).first; }

}  // namespace app_shell
