#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/fault.h"

namespace engine {

/// One of the game's own files is missing or wrong. The message is one line for the person who started the game.
class AssetError : public FatalError {
 public:
  /// `problem` is a sentence without its full stop: `AssetError("assets/levels/3.json", "\"sides\" is missing")`.
  AssetError(std::string_view file, std::string_view problem);
};

/// The read-only files that come with the game, named by their path below the platform's data folder:
/// "assets/levels/3.json", "font.ttf", "flags/de.png".
class DataFiles {
 public:
  /// The whole file, text or binary. Throws `AssetError`.
  static std::string Read(std::string_view path);
};

/// Where the build puts the data folder: `data/` beside the folder of the running program.
std::filesystem::path DataFolderOfProgram();

}  // namespace engine
