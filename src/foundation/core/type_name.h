#pragma once

#include <string>
#include <typeinfo>

namespace foundation {

/// The name of a type as the source spells it, namespace included. For messages only.
std::string TypeName(const std::type_info& type);

}  // namespace foundation
