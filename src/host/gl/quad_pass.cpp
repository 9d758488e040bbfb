/*
 * Batches quads into draw calls without changing their order. DrawWorld and DrawScreen choose
 * which quads matter and hand them to Draw, which finds each one's texels in the atlas, appends
 * its vertices, and flushes the batch when the manner changes or the atlas has no room. Before the
 * world's quads are drawn, the screen quads that cover them are marked in the stencil, and the
 * world's quads then skip the marked pixels. The batch, the pass and the manner are members that
 * these steps share, so Draw empties the batch before it returns.
 */
#include "host/gl/quad_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/font.h"
#include "engine/render/mesh.h"

namespace host::gl {
namespace {

// The colour is multiplied by its alpha here because the blend in Flush adds the source unscaled.
// Colour and growth can be flat since Append gives all four corners of a quad the same values.
constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inTexel;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inMargins;
layout(location = 4) in float inGrowth;
out vec2 texel;
out vec4 margins;
flat out vec4 color;
flat out float growth;

void main() {
  gl_Position = toClip * vec4(inPosition, 1.0);
  texel = inTexel;
  margins = inMargins;
  color = vec4(inColor.rgb * inColor.a, inColor.a);
  growth = inGrowth;
}
)";

// A field of 0.5 is the glyph's edge: with no growth, `inside` is 0 there and the coverage 0.5.
// `pixel` is the width of a screen pixel in texels, kept above 0 because it divides. Growth stops
// half a pixel short of the reach, so a field of 0 gives `inside` = -0.5 * pixel and a coverage of
// exactly 0. A negative growth selects the sampled colour instead of the coverage.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
uniform float fieldReach;
uniform float leastCover;
in vec2 texel;
in vec4 margins;
flat in vec4 color;
flat in float growth;
out vec4 result;

float GlyphCoverage(float field) {
  vec2 across = dFdx(texel);
  vec2 up = dFdy(texel);
  float pixel = max(sqrt(0.5 * (dot(across, across) + dot(up, up))), 1e-4);
  // The soft edge must end within the field's reach, or tiny text would show its boxes.
  float inside = (2.0 * field - 1.0) * fieldReach + min(growth, fieldReach - 0.5 * pixel);
  return clamp(inside / pixel + 0.5, 0.0, 1.0);
}

void main() {
  vec4 sampled = texture(atlas, texel / vec2(textureSize(atlas, 0)));
  float coverage = GlyphCoverage(sampled.a);
  float unclipped = step(0.0, min(min(margins.x, margins.y), min(margins.z, margins.w)));
  result = color * (growth < 0.0 ? sampled : vec4(coverage)) * unclipped;
#ifdef COVER
  if (result.a < leastCover) discard;
#endif
}
)";

// Ignores texels and margins, which is right only because IsVeil refuses quads with a sprite, a
// shape or a clip rectangle.
constexpr std::string_view kVeilFragmentShader = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; }
)";

/// Where the screen's quads are at least this opaque, the world's quads do not show through them.
constexpr float kLeastCover = 0.5f;
/// The bit of the world's stencil that marks what the screen's quads cover; shadows use the lowest.
constexpr GLuint kCoverBit = 2;

/// A plain colour over much of the picture, such as a dim or a fade. A software renderer takes the general shader's
/// every branch for every pixel, so this is worth a draw call of its own.
bool IsVeil(const Quad& quad, float pixelsPerUnit, PixelSize viewport) {
  constexpr float kLeastShare = 0.25f;
  if (quad.sprite || quad.shape || quad.clip) return false;
  const auto& [a, b, c, d] = quad.corners;
  // Half the cross product of the diagonals is the area of a flat quad, however it is turned. In a
  // viewport of 800x600 at one pixel per unit, a quad of 400x300 gives 240000 / 2 = 120000, which
  // just reaches a quarter of 480000.
  const float area = glm::length(glm::cross(c.position - a.position, d.position - b.position)) / 2;
  return area * pixelsPerUnit * pixelsPerUnit >= kLeastShare * static_cast<float>(viewport.width * viewport.height);
}

/// How many pixels a unit of the list covers at that point.
float PixelsPerUnit(const Mat4& toClip, PixelSize viewport, Vec3 point) {
  // The length of the matrix's y row is how far clip y can move per unit. Clip space is 2 high,
  // hence the half below. For the screen's matrix this gives 2 / height * height / 2 / 1, so one
  // pixel per unit.
  const float clipPerUnit = glm::length(Vec3(toClip[0].y, toClip[1].y, toClip[2].y));
  return clipPerUnit * static_cast<float>(viewport.height) / 2 / (toClip * Vec4(point, 1)).w;
}

// Starting from a corner rather than from zero keeps the origin out of the bounds. Depth is
// ignored.
Rect Around(const std::array<QuadCorner, 4>& corners) {
  Rect bounds{Vec2(corners[0].position), Vec2(corners[0].position)};
  for (const QuadCorner& corner : corners) {
    bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
  }
  return bounds;
}

/// The pixels that a quad of the screen may touch.
Rect ScreenBounds(const Quad& quad) {
  const Rect bounds = Around(quad.corners);
  return quad.clip ? bounds.Intersection(*quad.clip) : bounds;
}

/// The pixels that a quad of the world may touch; the whole screen for one that reaches behind the eye.
Rect ScreenBounds(const Quad& quad, const Mat4& toClip, PixelSize screen) {
  const Vec2 size(screen.width, screen.height);
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const QuadCorner& corner : quad.corners) {
    const Vec4 clip = toClip * Vec4(corner.position, 1);
    // Dividing by a w of 0 or less would give a meaningless or mirrored point, so the quad counts
    // as reaching everywhere and is drawn unless a hider spans the screen.
    if (clip.w <= 0) return {{}, size};
    // Maps -1..1 to pixels: 0.5 across a screen 800 wide becomes (0.25 + 0.5) * 800 = 600.
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

/// What a quad of the screen hides wholly from the world's quads: all of it, if it is an upright rectangle of a plain
/// colour, such as a dim. Its corners go round it, so a rectangle has four apart.
std::optional<Rect> WhollyHidden(const Quad& quad) {
  if (quad.sprite || quad.shape || quad.color.a < kLeastCover) return std::nullopt;
  const Rect bounds = Around(quad.corners);
  // Exact comparison works here because the bounds are made of these same coordinates, picked by
  // min and max without arithmetic.
  const auto isCorner = [&](const QuadCorner& corner) {
    const Vec2 point(corner.position);
    return (point.x == bounds.min.x || point.x == bounds.max.x) && (point.y == bounds.min.y || point.y == bounds.max.y);
  };
  const auto& [a, b, c, d] = quad.corners;
  const auto same = [](const QuadCorner& one, const QuadCorner& other) {
    return Vec2(one.position) == Vec2(other.position);
  };
  const bool isTriangle = same(a, b) || same(b, c) || same(c, d);
  if (isTriangle || !std::ranges::all_of(quad.corners, isCorner)) return std::nullopt;
  return ScreenBounds(quad);
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Holds the distances inside the left, bottom, right and top edges, negative beyond them. With a
// clip from 10 to 50 across, a point at 60 is -10 inside the right edge. Interpolation crosses 0
// exactly on the edge, so the shader can cut there without any change to the corners. With no
// clip, the constant 1 passes everywhere.
Vec4 DepthInside(const std::optional<Rect>& clip, Vec2 point) {
  return clip ? Vec4(point - clip->min, clip->max - point) : Vec4(1);
}

}  // namespace

QuadPass::QuadPass()
    : _program(kVertexShader, kFragmentShader),
      _coverProgram(kVertexShader, fmt::format("#define COVER\n{}", kFragmentShader)),
      _veilProgram(kVertexShader, kVeilFragmentShader) {
  using enum Attribute::Type;
  // The first number of each entry must match the `location` in the vertex shader, and the count
  // and offset must follow Vertex.
  constexpr std::array<Attribute, 5> kAttributes{{
      {0, 3, Float, offsetof(Vertex, position)},
      {1, 2, Float, offsetof(Vertex, texel)},
      {2, 4, UnitByte, offsetof(Vertex, color)},
      {3, 4, Float, offsetof(Vertex, margins)},
      {4, 1, Float, offsetof(Vertex, growth)},
  }};
  _vertexArray.Feed(_vertexBuffer, sizeof(Vertex), kAttributes);
  // Uniforms are set on the program in use and stay with it, so this is done once. The veil
  // program has no such uniform. Reach and growth are both in texels, as the shader adds them.
  for (const Program* program : {&_program, &_coverProgram}) {
    program->Use();
    program->Set("fieldReach", Font::kReach * Font::kTexelsPerEm);
  }
  _coverProgram.Set("leastCover", kLeastCover);
}

// Bounds are measured in the screen's pixels, even if the viewport has another size, so that they
// compare directly with the screen's quads.
int QuadPass::DrawWorld(const QuadList& quads, const Mat4& viewProjection, PixelSize viewport,
                        const QuadList& screenQuads, PixelSize screen) {
  _hiders.clear();
  for (const Quad& quad : screenQuads.Quads()) {
    if (const std::optional<Rect> hidden = WhollyHidden(quad)) _hiders.push_back(*hidden);
  }
  _shown.clear();
  _shownBounds.clear();
  Rect allShown{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Quad& quad : quads.Quads()) {
    const Rect bounds = ScreenBounds(quad, viewProjection, screen);
    // One hider must enclose the quad by itself. Two that hide it only together leave it in, which
    // costs time but changes no pixel, since the stencil still masks it.
    if (std::ranges::any_of(_hiders, [&](const Rect& hider) { return Encloses(hider, bounds); })) continue;
    _shown.push_back(quad);
    _shownBounds.push_back(bounds);
    allShown = {glm::min(allShown.min, bounds.min), glm::max(allShown.max, bounds.max)};
  }
  // Only what lies over the world's quads needs marking, which on a software driver saves much of the pass.
  _covering.clear();
  for (const Quad& quad : screenQuads.Quads()) {
    // The veil shader discards nothing, so a large plain quad depends on this test to keep a faint
    // one out of the stencil.
    if (quad.color.a < kLeastCover) continue;  // Fainter everywhere, it covers nothing.
    const Rect bounds = ScreenBounds(quad);
    if (!Overlap(bounds, allShown)) continue;
    // The joint bounds above are a cheap first test and may span gaps between quads. If no world
    // quad is shown, nothing is found here and the cover pass makes no draw call.
    if (std::ranges::any_of(_shownBounds, [&](const Rect& shown) { return Overlap(bounds, shown); })) {
      _covering.push_back(quad);
    }
  }
  // The marks must be in the stencil before the world's quads test them. Nothing here clears the
  // cover bit, so it has to be 0 beforehand.
  const int calls = Draw(_covering, ScreenToClip(screen), screen, Pass::Cover);
  return calls + Draw(_shown, viewProjection, viewport, Pass::World);
}

int QuadPass::DrawScreen(const QuadList& quads, PixelSize screen, const GameArea* part) {
  if (part == nullptr) return Draw(quads.Quads(), ScreenToClip(screen), screen, Pass::Screen);
  const Rect pixels{Vec2(part->left, part->bottom),
                    Vec2(part->left + part->size.width, part->bottom + part->size.height)};
  _inPart.clear();
  for (const Quad& quad : quads.Quads()) {
    if (Overlap(ScreenBounds(quad), pixels)) _inPart.push_back(quad);
  }
  // The projection still spans the whole screen, so the chosen quads keep their places.
  return Draw(_inPart, ScreenToClip(screen), screen, Pass::Screen);
}

Mat4 QuadPass::ScreenToClip(PixelSize screen) {
  const Vec2 size(screen.width, screen.height);
  Mat4 toClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
  toClip[2].z = 0;  // A widget that is turned out of the screen's plane still shows whole.
  return toClip;
}

int QuadPass::Draw(std::span<const Quad> quads, const Mat4& toClip, PixelSize viewport, Pass pass) {
  _drawCalls = 0;
  _pass = pass;
  // Each program keeps its own matrix, and a change of manner may switch to another one midway.
  for (const Program* program : {&_program, &_coverProgram, &_veilProgram}) {
    program->Use();
    program->Set("toClip", toClip);
  }
  for (const Quad& quad : quads) {
    const float pixelsPerUnit = PixelsPerUnit(toClip, viewport, quad.corners[0].position);
    const Manner manner{.testsDepth = pass == Pass::World && quad.isDepthTested,
                        .isVeil = IsVeil(quad, pixelsPerUnit, viewport)};
    // Quads blend over those before them, so a change ends the batch instead of sorting quads by
    // manner.
    if (manner != _manner) {
      Flush();
      _manner = manner;
    }
    auto texels = _atlas.Find(quad, pixelsPerUnit);
    if (!texels) {
      // The waiting vertices point at texels in the atlas as it stands, so they are drawn before
      // room is made. A quad still not found afterwards is left out.
      Flush();
      _atlas.MakeRoom();
      texels = _atlas.Find(quad, pixelsPerUnit);
    }
    if (texels) Append(quad, *texels);
  }
  Flush();
  return _drawCalls;
}

void QuadPass::Append(const Quad& quad, const Rect& texels) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  // Two triangles share the diagonal from the first corner to the third. With one quad waiting,
  // the indices are 4, 5, 6 and 4, 6, 7.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);

  const uint32_t color = Pack(quad.color);
  // The sign alone tells the shader a glyph from anything else, so a shape's growth has to be 0 or
  // more.
  const float growth = quad.shape ? quad.shape->growth * Font::kTexelsPerEm : -1;
  for (const auto& [position, uv] : quad.corners) {
    _vertices.push_back({position, texels.At(uv), color, DepthInside(quad.clip, position), growth});
  }
}

void QuadPass::Flush() {
  if (_indices.empty()) return;
  (_manner.isVeil ? _veilProgram : _pass == Pass::Cover ? _coverProgram : _program).Use();
  // OpenGL keeps the index buffer's binding in the vertex array, so the array is bound before the
  // buffers are filled.
  _vertexArray.Bind();
  _vertexBuffer.Fill(_vertices);
  _indexBuffer.Fill(_indices);
  _atlas.Bind();

  glDisable(GL_CULL_FACE);
  (_manner.testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  if (_pass == Pass::Cover) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kCoverBit);
    glStencilFunc(GL_ALWAYS, kCoverBit, kCoverBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  } else {
    (_pass == Pass::World ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Only the cover bit is compared: a stencil of 1 gives 1 & 2 = 0 and is drawn, while 3 gives 2
    // and is not.
    glStencilFunc(GL_EQUAL, 0, kCoverBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
  // glClear obeys the colour, stencil and depth masks, so leaving one shut would make a later
  // clear miss its buffer.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(~0U);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);

  ++_drawCalls;
  _vertices.clear();
  _indices.clear();
}

}  // namespace host::gl
