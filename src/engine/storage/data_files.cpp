/*
 * Reads files below the platform's data folder in one piece, and reports a path that leads
 * outside, a missing file or a failed read as an error of one line that names the file.
 */
#include "engine/storage/data_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string OnOneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

/// Some paths are made from names that were stored or delivered, and must not lead anywhere else.
bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::find(path, "..") == path.end(); }

fs::path Locate(std::string_view path) {
  // Checked before the join, because `/` with an absolute path on its right drops the data folder
  // altogether.
  if (!StaysInside(path)) throw AssetError(path, "it is not one of the game's files");
  return CurrentPlatform().dataFolder / path;
}

AssetError Unreadable(std::string_view path, const std::error_code& error) {
  return {path, fmt::format("it cannot be read from {} ({})", CurrentPlatform().dataFolder.string(), error.message())};
}

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view problem)
    : FatalError(OnOneLine(fmt::format("{}: {}. Mend or restore the file, then run scripts/build.", file, problem))) {}

std::string DataFiles::Read(std::string_view path) {
  const fs::path location = Locate(path);
  std::error_code error;
  const uintmax_t size = fs::file_size(location, error);
  if (error) throw Unreadable(path, error);

  std::string bytes(size, '\0');
  std::ifstream file(location, std::ios::binary);
  // Fewer bytes than the size taken above also count as a failure, whereas an empty file reads as
  // an empty string.
  if (!file.read(bytes.data(), std::ssize(bytes))) throw Unreadable(path, {errno, std::generic_category()});
  return bytes;
}

// A program at /opt/game/bin/run gets /opt/game/data: the first parent drops the file name, the
// second its folder.
fs::path DataFolderOfProgram() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data"; }

}  // namespace engine
