#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// Empty if the variable is not set.
std::string EnvironmentVariable(const char* name);

/// The folder of that name in the user's data home. Throws if the user has none.
std::filesystem::path UserDataFolder(std::string_view name);

}  // namespace host
