#pragma once

#include <string_view>

namespace test_support {

/// Draws the running engine's screen to build/<preset>/pictures/<name>.png, for a person to look at.
void SavePicture(std::string_view name);

}  // namespace test_support
