/*
 * Reads environment variables and derives the data folder from them: an absolute XDG_DATA_HOME
 * wins, otherwise HOME=/home/a and the name "b" give /home/a/.local/share/b, and with neither it
 * throws.
 */
#include "host/environment.h"

#include <cstdlib>
#include <stdexcept>

namespace host {

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::filesystem::path UserDataFolder(std::string_view name) {
  if (const std::filesystem::path data = EnvironmentVariable("XDG_DATA_HOME"); data.is_absolute()) return data / name;
  if (const std::filesystem::path home = EnvironmentVariable("HOME"); !home.empty())
    return home / ".local/share" / name;
  throw std::runtime_error("There is no home folder to save the game in. Name a folder with --data-dir.");
}

}  // namespace host
