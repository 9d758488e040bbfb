#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/rect.h"
#include "engine/render/distance_field.h"

struct stbtt_fontinfo;  // NOLINT(readability-identifier-naming): the library names it.

namespace engine {

/// The game's one typeface. Lengths are in ems, from the pen on the baseline.
class Font {
 public:
  struct Glyph {
    int index = 0;
    float advance = 0;
    /// What its distance field covers: the shape and `kReach` around it. Empty for a space.
    Rect box;
  };

  /// How far from a glyph's edge its field tells distances.
  static constexpr float kReach = 0.1875f;
  static constexpr float kTexelsPerEm = 64;

  /// Read on first use and kept as long as the engine runs. Throws `AssetError`.
  static Font& Default();

  Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// The font's own "missing" box for a character that it lacks.
  const Glyph& GlyphOf(char32_t character);
  /// What to add to the advance between two glyphs.
  float Kerning(int left, int right) const;
  float CapitalHeight() const { return _capitalHeight; }

  /// Covers the glyph's box. Made anew by each call.
  DistanceField FieldOf(int glyph) const;

 private:
  /// The glyph's box in whole texels.
  Rect TexelBox(int glyph) const;

  std::string _file;
  std::unique_ptr<stbtt_fontinfo> _info;
  float _emsPerUnit = 0;
  float _capitalHeight = 0;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
