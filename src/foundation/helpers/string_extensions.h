#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// Puts a blank before every capital but a leading one: "Attack Power", "H P".
std::string SplitCamelCase(std::string_view source);

}  // namespace foundation
