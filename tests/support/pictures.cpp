/*
 * Captures the screen into a PNG, in a folder found from the running binary's own path, whatever
 * the working directory.
 */
#include "support/pictures.h"

#include <filesystem>

#include <fmt/format.h>

#include "host/offscreen_display.h"

namespace test_support {

void SavePicture(std::string_view name) {
  const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  host::OffscreenDisplay().Capture().SavePng(build / "pictures" / fmt::format("{}.png", name));
}

}  // namespace test_support
