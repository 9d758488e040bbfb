#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/screen.h"
#include "host/layer.h"

namespace host {

/// A drawn frame, in memory.
struct Picture {
  /// From the lower left, as screen points are. Throws outside the picture.
  Color At(int x, int y) const;
  /// Makes the folder if need be. Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  PixelSize size;
  /// `Pack`ed, row by row from the bottom.
  std::vector<uint32_t> pixels;
};

}  // namespace host
