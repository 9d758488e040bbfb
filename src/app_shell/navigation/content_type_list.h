/*
 * Holds content types as a plain list of strings and looks them up by exact, case-sensitive
 * comparison, one after another.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app_shell/layer.h"

namespace app_shell {

using ContentTypeList = std::vector<std::string>;

inline bool IsListed(const ContentTypeList& list, std::string_view contentType) {
  return std::ranges::find(list, contentType) != list.end();
}

}  // namespace app_shell
