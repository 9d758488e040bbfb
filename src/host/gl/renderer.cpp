#include "host/gl/renderer.h"

#include <algorithm>
#include <thread>

#include <GLES3/gl3.h>

#include "host/gl/driver.h"

namespace host::gl {
namespace {

constexpr Color kBarColor = Color::Hex(0x141A2B);
/// Every OpenGL ES 3.0 driver has these.
constexpr int kSamples = 4;
/// Leaves the game and the screens room in a frame at 60 a second.
constexpr std::chrono::milliseconds kWorldBudget(11);

void Clear(Color color, GLbitfield alsoClear = 0) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | alsoClear);
}

constexpr GLbitfield kDepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
/// Below this, the parts would only take turns.
constexpr unsigned kLeastThreadsForParts = 8;

}  // namespace

Renderer::Renderer(Edges edges) : _samples(edges == Edges::Hard ? 0 : kSamples) {
  TuneForDriver();
  if (!IsSoftwareDriver()) return;
  if (edges == Edges::Affordable) _budget.emplace(kWorldBudget);
  // Each part's thread works out its own triangles; the driver's threads that fill them in serve all.
  if (std::thread::hardware_concurrency() >= kLeastThreadsForParts) _parts = WorldParts::ForCurrentContext(2, 2);
}

void Renderer::Draw(const DrawList& list, const Destination& destination) {
  const std::optional<View>& view = list.CameraView();
  const GameArea area = destination.area;
  _drawCalls = 0;

  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  if (!view || area.size != destination.size) Clear(kBarColor);
  if (view && DrawWorld(list, *view, destination)) return;

  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glViewport(area.left, area.bottom, area.size.width, area.size.height);
  _drawCalls += _pass.quads.DrawScreen(list.ScreenQuads(), area.size);
}

bool Renderer::DrawWorld(const DrawList& list, const View& view, const Destination& destination) {
  const auto start = std::chrono::steady_clock::now();
  const PixelSize size = destination.renderResolution;
  const GameArea area = destination.area;
  if (_parts && _samples == 0) {
    // Straight into the destination where the picture is of its size, with the screen's quads, so that nothing is
    // left to do after the parts.
    const bool isDirect = size == area.size;
    if (isDirect) {
      _drawCalls += _parts->Draw(list, view, {.size = size, .screen = area.size, .withScreen = true},
                                 destination.framebuffer, {area.left, area.bottom});
    } else {
      const RenderTarget& world = Fit(_world, {.size = size});
      _drawCalls += _parts->Draw(list, view, {.size = size, .screen = area.size}, world.Framebuffer(), glm::ivec2());
      world.CopyTo(destination.framebuffer, area);
    }
    return isDirect;
  }

  const RenderTarget* const world = BeginWorld(list.Backdrop(), destination);
  _drawCalls += _pass.Draw(list, view, size, area.size);
  if (world != nullptr) {
    const RenderTarget& finished = _samples > 0 ? Fit(_resolved, {.size = size}) : *world;
    if (_samples > 0) world->CopyTo(finished.Framebuffer(), {.size = size});
    finished.CopyTo(destination.framebuffer, destination.area);
  }
  KeepBudget(start);
  return false;
}

const RenderTarget* Renderer::BeginWorld(const Sky& sky, const Destination& destination) {
  const PixelSize size = destination.renderResolution;
  const GameArea area = destination.area;
  if (_samples > 0 || size != area.size || !destination.hasDepthAndStencil) {
    const RenderTarget& world = Fit(_world, {.size = size, .samples = _samples, .hasDepthAndStencil = true});
    world.Bind();
    Clear(sky.horizon, kDepthAndStencil);
    return &world;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glViewport(area.left, area.bottom, size.width, size.height);
  if (area.size == destination.size) {
    Clear(sky.horizon, kDepthAndStencil);
  } else {
    // Within the area, and not over its bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.left, area.bottom, size.width, size.height);
    glDepthMask(GL_TRUE);
    glClearColor(sky.horizon.r, sky.horizon.g, sky.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | kDepthAndStencil);
    glDisable(GL_SCISSOR_TEST);
  }
  return nullptr;
}

void Renderer::KeepBudget(std::chrono::steady_clock::time_point start) {
  if (!_budget) return;
  glFinish();
  _budget->Record(std::chrono::steady_clock::now() - start);
  if (!_budget->IsOverrun()) return;
  _samples = 0;
  _resolved.reset();
  _budget.reset();
}

}  // namespace host::gl
