#include "host/gl/world_parts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "host/gl/render_target.h"
#include "host/gl/world_pass.h"

namespace host::gl {

struct WorldParts::Canvas {
  WorldPass pass;
  std::optional<RenderTarget> target;
};

WorldParts::Worker::Worker(int place)
    : index(place), readFramebuffer(Handle::Make<glGenFramebuffers, glDeleteFramebuffers>()) {}

std::unique_ptr<WorldParts> WorldParts::ForCurrentContext(int columns, int rows) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext context = eglGetCurrentContext();
  if (display == EGL_NO_DISPLAY || context == EGL_NO_CONTEXT || columns * rows < 2) return nullptr;
  std::unique_ptr<WorldParts> parts(new WorldParts(display, context, columns, rows));
  // A driver that cannot share, or make a context without a surface, draws on one thread as before.
  return parts->_hasContexts ? std::move(parts) : nullptr;
}

WorldParts::WorldParts(void* display, void* sharedContext, int columns, int rows)
    : _display(display), _sharedContext(sharedContext), _columns(columns), _rows(rows) {
  for (int index = 1; index < Count(); ++index) _workers.push_back(std::make_unique<Worker>(index));
  // Only once every worker is in the list, which their threads do not change.
  for (const auto& worker : _workers) worker->thread = std::thread([this, &worker = *worker] { Run(worker); });
  std::unique_lock lock(_mutex);
  _done.wait(lock, [this] { return _started == std::ssize(_workers); });
}

WorldParts::~WorldParts() {
  {
    const std::scoped_lock lock(_mutex);
    _isStopping = true;
  }
  _wake.notify_all();
  for (const auto& worker : _workers) worker->thread.join();
}

GameArea WorldParts::PartOf(int index, PixelSize size) const {
  const int column = index % _columns;
  const int row = index / _columns;
  const int left = size.width * column / _columns;
  const int bottom = size.height * row / _rows;
  return {left, bottom, {size.width * (column + 1) / _columns - left, size.height * (row + 1) / _rows - bottom}};
}

Frustum WorldParts::FrustumOf(int index, const View& view, PixelSize size) const {
  const GameArea part = PartOf(index, size);
  const Vec2 whole(size.width, size.height);
  const Vec2 lowerLeft = Vec2(part.left, part.bottom) / whole * 2.0f - 1.0f;
  const Vec2 upperRight = Vec2(part.left + part.size.width, part.bottom + part.size.height) / whole * 2.0f - 1.0f;
  return {view, lowerLeft, upperRight};
}

void WorldParts::Begin(const DrawList& list, const View& view, PixelSize size, PixelSize screen, bool withScreen) {
  {
    const std::scoped_lock lock(_mutex);
    _job = {.list = &list, .view = view, .size = size, .screen = screen, .withScreen = withScreen};
    ++_jobNumber;
    _unfinished = static_cast<int>(_workers.size());
  }
  _wake.notify_all();
}

int WorldParts::Finish(uint32_t framebuffer, glm::ivec2 origin) {
  {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _unfinished == 0; });
  }
  int mostCalls = 0;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  for (const auto& worker : _workers) {
    if (worker->failure) std::rethrow_exception(std::exchange(worker->failure, nullptr));
    mostCalls = std::max(mostCalls, worker->drawCalls);
    const GameArea part = PartOf(worker->index, _job.size);
    const glm::ivec2 corner = origin + glm::ivec2(part.left, part.bottom);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, worker->readFramebuffer.Name());
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, worker->colorStorage);
    glBlitFramebuffer(0, 0, part.size.width, part.size.height, corner.x, corner.y, corner.x + part.size.width,
                      corner.y + part.size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return mostCalls;
}

void WorldParts::Run(Worker& worker) {
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, _sharedContext, kVersion.data());
  const bool isCurrent =
      context != EGL_NO_CONTEXT && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
  {
    const std::scoped_lock lock(_mutex);
    _hasContexts = _hasContexts && isCurrent;
    ++_started;
  }
  _done.notify_one();
  std::optional<Canvas> canvas;
  for (uint64_t done = 0;;) {
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _isStopping || _jobNumber != done; });
      if (_isStopping) break;
      done = _jobNumber;
    }
    try {
      if (!canvas) canvas.emplace();
      Draw(worker, *canvas);
    } catch (...) {
      worker.failure = std::current_exception();
    }
    {
      const std::scoped_lock lock(_mutex);
      --_unfinished;
    }
    _done.notify_one();
  }
  // Its objects belong to the context, which must be current when they go.
  canvas.reset();
  if (context == EGL_NO_CONTEXT) return;
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, context);
}

void WorldParts::Draw(Worker& worker, Canvas& canvas) {
  const GameArea part = PartOf(worker.index, _job.size);
  const RenderTarget& target = Fit(canvas.target, {.size = part.size, .hasDepthAndStencil = true});
  target.Bind();
  ClearWorld(_job.list->Backdrop().horizon);
  // The whole picture, of which the target holds this part.
  glViewport(-part.left, -part.bottom, _job.size.width, _job.size.height);
  const Frustum frustum = FrustumOf(worker.index, _job.view, _job.size);
  worker.drawCalls = canvas.pass.Draw(*_job.list, _job.view, _job.size, _job.screen, &frustum);
  if (_job.withScreen) worker.drawCalls += canvas.pass.quads.DrawScreen(_job.list->ScreenQuads(), _job.screen);
  worker.colorStorage = target.ColorStorage();
  glFinish();
}

}  // namespace host::gl
