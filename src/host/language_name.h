#pragma once

#include <string_view>

namespace host {

/// The English name of the language of a locale such as "de_AT.UTF-8", or "Unknown".
std::string_view LanguageName(std::string_view locale);

}  // namespace host
