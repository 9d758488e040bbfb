/*
 * Holds the type check and the change notice that stats share.
 */
#include "foundation/stats/base_stat.h"

#include <fmt/format.h>

#include "foundation/core/type_name.h"

namespace foundation {

InvalidCastError::InvalidCastError(const std::type_info& from, const std::type_info& to)
    : std::logic_error(fmt::format("Cannot cast value of type {} to type {}", TypeName(from), TypeName(to))) {}

// The match is exact, because `Get` then casts an untyped pointer to that type.
void BaseStat::ValidateType(const std::type_info& type) const {
  if (type != GetStatType()) throw InvalidCastError(type, GetStatType());
}

void BaseStat::SetDirty(bool dirty) {
  // Set first, so listeners already see the stat as dirty.
  _isDirty = dirty;
  if (dirty) _changed.Invoke();
}

}  // namespace foundation
