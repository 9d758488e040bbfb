#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/number_text.h"
#include "gm_client/layer.h"

namespace gm_client {

inline constexpr std::string_view kReturnCodeKey = "ServerReturnCode";

/// Null unless the text is a JSON object.
Json ParseObject(std::string_view text);

/// A number in its general form, a flag as "True" or "False", a string as it is, and nothing for null.
std::string ValueText(const Json& value);

/// The service sends a number either as one or as its text.
template <class T>
std::optional<T> ReadNumber(const Json& value) {
  return ParseNumber<T>(ValueText(value));
}

/// Whether the reply carries the return code 0; if not, logs why. `result` is `ParseObject` of it either way.
bool GetServerResult(std::string_view response, Json& result);

/// What a log line shows in place of a private value: only whether there is one.
constexpr std::string_view Masked(std::string_view value) { return value.empty() ? "" : "***"; }

}  // namespace gm_client
