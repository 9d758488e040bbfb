/*
 * Reads one font file through stb_truetype and turns its glyphs into metrics in ems and into
 * distance fields. `GlyphOf` and `FieldOf` both start from `TexelBox`, so a glyph's box and its
 * field cover the same area. The library keeps pointing into the bytes of `_file`, which therefore
 * must not change or move while the font lives.
 */
#include "engine/render/font.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/core/big_endian.h"
#include "engine/core/class_state.h"
#include "engine/storage/data_files.h"

namespace engine {
namespace {

constexpr std::string_view kFontFile = "font.ttf";

/// Whether every table that the file lists lies inside it. The font reader itself checks no bounds.
bool HoldsItsTables(std::string_view file) {
  constexpr size_t kHeaderSize = 12;
  constexpr size_t kEntrySize = 16;
  if (file.size() < kHeaderSize) return false;
  // The table count is at byte 4 of the header; 10 tables make the directory end at byte 172. Each
  // entry holds its table's offset at byte 8 and its length at byte 12.
  const size_t end = kHeaderSize + BigEndian(file.substr(4, 2)) * kEntrySize;
  if (end > file.size()) return false;
  for (size_t entry = kHeaderSize; entry < end; entry += kEntrySize) {
    if (BigEndian(file.substr(entry + 8, 4)) + BigEndian(file.substr(entry + 12, 4)) > file.size()) return false;
  }
  return true;
}

/// Adds a cubic curve, in texels, as enough straight edges to look round.
void AddCurve(Vec2 from, Vec2 first, Vec2 second, Vec2 to, std::vector<DistanceField::Edge>& edges) {
  // Measures how far the control points are from evenly spaced on a line. A straight curve gives 0
  // and one piece; a bend of 4 gives 1 + 2.5 * 2 = 6 pieces.
  const float bend = glm::length(from - 2.0f * first + second) + glm::length(first - 2.0f * second + to);
  const int pieces = 1 + static_cast<int>(2.5f * std::sqrt(bend));
  Vec2 previous = from;
  for (int piece = 1; piece <= pieces; ++piece) {
    const float t = static_cast<float>(piece) / static_cast<float>(pieces);
    const float s = 1 - t;
    // At the last piece t is exactly 1, so the curve ends on `to` itself and the outline stays
    // closed.
    const Vec2 point = s * s * s * from + 3 * s * t * (s * first + t * second) + t * t * t * to;
    edges.push_back({previous, point});
    previous = point;
  }
}

std::vector<DistanceField::Edge> Flatten(std::span<const stbtt_vertex> path, float scale, Vec2 origin) {
  const auto place = [=](int x, int y) { return Vec2(x, y) * scale - origin; };
  std::vector<DistanceField::Edge> edges;
  Vec2 pen;
  for (const stbtt_vertex& step : path) {
    const Vec2 to = place(step.x, step.y);
    if (step.type == STBTT_vline) {
      edges.push_back({pen, to});
    } else if (step.type == STBTT_vcurve) {
      const Vec2 control = place(step.cx, step.cy);
      // Raises the quadratic curve to the same curve as a cubic, whose control points lie two
      // thirds of the way from each end to the single one.
      AddCurve(pen, Lerp(pen, control, 2.0f / 3), Lerp(to, control, 2.0f / 3), to, edges);
    } else if (step.type == STBTT_vcubic) {
      AddCurve(pen, place(step.cx, step.cy), place(step.cx1, step.cy1), to, edges);
    }
    // A move adds no edge and only sets the pen for the next contour.
    pen = to;
  }
  return edges;
}

}  // namespace

Font& Font::Default() { return ClassState<Font>(); }

Font::Font() : _file(DataFiles::Read(kFontFile)), _info(std::make_unique<stbtt_fontinfo>()) {
  // The table check comes first, so that the library never parses a file that fails it.
  if (!HoldsItsTables(_file) || stbtt_InitFont(_info.get(), reinterpret_cast<const uint8_t*>(_file.data()), 0) == 0) {
    throw AssetError(kFontFile, "it is no font");
  }
  _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
  int top = 0;
  stbtt_GetCodepointBox(_info.get(), 'H', nullptr, nullptr, nullptr, &top);
  _capitalHeight = static_cast<float>(top) * _emsPerUnit;
}

// Defined here because `stbtt_fontinfo` is only declared in the header, and deleting it needs the
// whole type.
Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t character) {
  // Metrics are worked out once for each character. References handed out stay valid as the map
  // grows, since rehashing does not move its elements.
  const auto [entry, isNew] = _glyphs.try_emplace(character);
  if (isNew) {
    const int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
    int advance = 0;
    stbtt_GetGlyphHMetrics(_info.get(), index, &advance, nullptr);
    const Rect texels = TexelBox(index);
    entry->second = {
        index, static_cast<float>(advance) * _emsPerUnit, {texels.min / kTexelsPerEm, texels.max / kTexelsPerEm}};
  }
  return entry->second;
}

float Font::Kerning(int left, int right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(_info.get(), left, right)) * _emsPerUnit;
}

DistanceField Font::FieldOf(int glyph) const {
  const Rect box = TexelBox(glyph);
  stbtt_vertex* path = nullptr;
  const size_t steps = stbtt_GetGlyphShape(_info.get(), glyph, &path);
  // Taking `box.min` as the origin puts the field's lower left corner at zero.
  const auto edges = Flatten({path, steps}, _emsPerUnit * kTexelsPerEm, box.min);
  stbtt_FreeShape(_info.get(), path);
  return DistanceField::Of(edges, box.Size(), kReach * kTexelsPerEm);
}

Rect Font::TexelBox(int glyph) const {
  glm::ivec2 low;
  glm::ivec2 high;
  stbtt_GetGlyphBox(_info.get(), glyph, &low.x, &low.y, &high.x, &high.y);
  if (Rect{low, high}.IsEmpty()) return {};
  // Rounds outwards, so that the field has whole texels and loses none of its margin of 0.1875 *
  // 64 = 12. A glyph from 0 to 0.5 em spans -12 to 44.
  return {glm::floor((Vec2(low) * _emsPerUnit - kReach) * kTexelsPerEm),
          glm::ceil((Vec2(high) * _emsPerUnit + kReach) * kTexelsPerEm)};
}

}  // namespace engine
