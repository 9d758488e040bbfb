/*
 * Finds the name of a currency, unit type or unit stat in the tables that the header builds at
 * compile time.
 */
#include "game_data/value_sets.h"

#include <algorithm>

namespace game_data {
namespace {

template <class Enum, size_t Count>
std::string_view NameAmong(const EnumNames<Enum, Count>& names, Enum member) {
  // A linear search by number; the name returned views static text, so callers may keep it.
  const auto found = std::ranges::find(names, member, &std::pair<std::string_view, Enum>::second);
  return found != names.end() ? found->first : std::string_view();
}

}  // namespace

std::string_view NameOf(CurrencyType type) { return NameAmong(kCurrencyNames, type); }
std::string_view NameOf(UnitTypes type) { return NameAmong(kUnitTypeNames, type); }
std::string_view NameOf(UnitStatType type) { return NameAmong(kUnitStatNames, type); }

}  // namespace game_data
