#pragma once

#include <string_view>

namespace game_data {

/// The game's version, for the developer options.
struct ProjectSettingsBuffer {
  static std::string_view BundleVersion();
  /// One whole number that rises with the version.
  static std::string_view BundleVersionCode();
};

/// How this program was built, for the developer options.
struct BuildInfoBuffer {
  static std::string_view ItemName();
  static std::string_view BuildNumber();
  /// "Name: value" pairs with commas between them.
  static std::string_view BuildParameters();
};

}  // namespace game_data
