/*
 * Draws a picture in grid parts, one on the calling thread and one on the thread of each worker,
 * then joins them with blits. Draw publishes a job under the mutex and raises its number, which
 * wakes the workers; they draw into targets of their own and count `_unfinished` down. The caller
 * draws part 0 meanwhile, waits for the count to reach zero, and only then reads what the workers
 * left. The destructor stops and joins the threads before it ends their contexts.
 */
#include "host/gl/world_parts.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include <GLES3/gl3.h>

#include "host/gl/render_target.h"
#include "host/gl/shared_contexts.h"
#include "host/gl/world_pass.h"

namespace host::gl {

// Framebuffers and vertex arrays are not shared between contexts, so each drawing thread needs a
// set of its own.
struct WorldParts::Canvas {
  WorldPass pass;
  std::optional<RenderTarget> target;
  StillPicture still;
};

// Runs on the constructing thread, so the framebuffer belongs to the caller's context and not to
// the worker's.
WorldParts::Worker::Worker(int place)
    : index(place), readFramebuffer(Handle::Make<glGenFramebuffers, glDeleteFramebuffers>()) {}

std::unique_ptr<WorldParts> WorldParts::ForCurrentContext(int columns, int rows) {
  std::unique_ptr<SharedContexts> contexts = SharedContexts::ForCurrent();
  // A grid of one part would have no workers, and so nothing to share out.
  if (!contexts || columns * rows < 2) return nullptr;
  std::unique_ptr<WorldParts> parts(new WorldParts(std::move(contexts), columns, rows));
  // A driver that cannot share, or make a context without a surface, draws on one thread as before.
  return parts->_hasContexts ? std::move(parts) : nullptr;
}

WorldParts::WorldParts(std::unique_ptr<SharedContexts> contexts, int columns, int rows)
    : _contexts(std::move(contexts)), _columns(columns), _rows(rows) {
  for (int index = 1; index < Count(); ++index) {
    _workers.push_back(std::make_unique<Worker>(index));
    _workers.back()->context = _contexts->Make();
  }
  // Only once every worker is in the list, which their threads do not change.
  for (const auto& worker : _workers) worker->thread = std::thread([this, &worker = *worker] { Run(worker); });
  std::unique_lock lock(_mutex);
  // Waits until every thread has tried its context, so that `_hasContexts` is final when
  // ForCurrentContext reads it without the lock.
  _done.wait(lock, [this] { return _started == std::ssize(_workers); });
}

WorldParts::~WorldParts() {
  {
    const std::scoped_lock lock(_mutex);
    _isStopping = true;
  }
  _wake.notify_all();
  for (const auto& worker : _workers) {
    worker->thread.join();
    // The thread let go of the context before it returned, so after the join it is current nowhere
    // and can be ended here.
    if (worker->context != nullptr) _contexts->End(worker->context);
  }
}

GameArea WorldParts::PartOf(int index, PixelSize size) const {
  const int column = index % _columns;
  const int row = index / _columns;
  // Both edges are rounded by the same formula, so neighbours meet without gap or overlap: a width
  // of 101 in two columns gives 0 to 50 and 50 to 101.
  const int left = size.width * column / _columns;
  const int bottom = size.height * row / _rows;
  return {left, bottom, {size.width * (column + 1) / _columns - left, size.height * (row + 1) / _rows - bottom}};
}

Frustum WorldParts::FrustumOf(int index, const View& view, PixelSize size) const {
  const GameArea part = PartOf(index, size);
  const Vec2 whole(size.width, size.height);
  // Pixels become clip coordinates from -1 to 1. In a 2 by 2 grid over 100 by 100 pixels, part 1
  // starts at (50, 0), which gives (0, -1) to (1, 0).
  const Vec2 lowerLeft = Vec2(part.left, part.bottom) / whole * 2.0f - 1.0f;
  const Vec2 upperRight = Vec2(part.left + part.size.width, part.bottom + part.size.height) / whole * 2.0f - 1.0f;
  return {view, lowerLeft, upperRight};
}

int WorldParts::Draw(const DrawList& list, const View& view, const Picture& picture, uint32_t framebuffer,
                     glm::ivec2 origin) {
  {
    const std::scoped_lock lock(_mutex);
    // The workers read the job without the lock. That holds because it is written before the
    // number goes up and stays unchanged until `_unfinished` is back at zero. The list is only
    // pointed to, so it must live that long too.
    _job = {.list = &list, .view = view, .picture = picture};
    ++_jobNumber;
    _unfinished = static_cast<int>(_workers.size());
  }
  _wake.notify_all();
  if (!_own) _own = std::make_unique<Canvas>();
  int mostCalls = DrawPart(0, *_own);
  // Filled in while the other parts are at work.
  glFlush();
  {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _unfinished == 0; });
  }
  const auto place = [&](int index) {
    const GameArea part = PartOf(index, picture.size);
    return GameArea{origin.x + part.left, origin.y + part.bottom, part.size};
  };
  _own->target->CopyTo(framebuffer, place(0));
  for (const auto& worker : _workers) {
    // Thrown on the caller's thread, and taken out of the worker so that the next picture does not
    // throw it again.
    if (worker->failure) std::rethrow_exception(std::exchange(worker->failure, nullptr));
    mostCalls = std::max(mostCalls, worker->drawCalls);
    const GameArea part = place(worker->index);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, worker->readFramebuffer.Name());
    // Renderbuffers are shared between the contexts, though framebuffers are not. Attached anew
    // for each picture, because the worker may have a new target and because changes made in
    // another context are only sure to show after that.
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, worker->colorStorage);
    glBlitFramebuffer(0, 0, part.size.width, part.size.height, part.left, part.bottom, part.left + part.size.width,
                      part.bottom + part.size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return mostCalls;
}

void WorldParts::Run(Worker& worker) {
  // A thread whose context fails still reports that it started, or the constructor would wait
  // forever.
  const bool isCurrent = worker.context != nullptr && _contexts->MakeCurrent(worker.context);
  {
    const std::scoped_lock lock(_mutex);
    _hasContexts = _hasContexts && isCurrent;
    ++_started;
  }
  _done.notify_one();
  std::optional<Canvas> canvas;
  // Starts equal to `_jobNumber`, so the thread sleeps until the first Draw raises that to 1.
  for (uint64_t done = 0;;) {
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _isStopping || _jobNumber != done; });
      if (_isStopping) break;
      done = _jobNumber;
    }
    try {
      // Made on this thread, once its context is current, since the canvas creates GL objects.
      if (!canvas) canvas.emplace();
      worker.drawCalls = DrawPart(worker.index, *canvas);
      worker.colorStorage = canvas->target->ColorStorage();
      // The caller's context reads this picture next, so the drawing must be complete before the
      // part is reported as finished.
      glFinish();
    } catch (...) {
      // Kept for the caller to rethrow. The count below still goes down, so Draw does not hang.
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
  if (isCurrent) _contexts->Release();
}

int WorldParts::DrawPart(int index, Canvas& canvas) {
  const Picture& picture = _job.picture;
  const GameArea part = PartOf(index, picture.size);
  const RenderTarget& target = Fit(canvas.target, {.size = part.size, .hasDepthAndStencil = true});
  const Frustum frustum = FrustumOf(index, _job.view, picture.size);
  // Begin leaves the target bound with its viewport set, which the two draws after it rely on.
  int calls = canvas.still.Begin(canvas.pass, *_job.list, _job.view, picture.size, part, frustum, target);
  calls += canvas.pass.DrawMoving(*_job.list, _job.view, picture.size, picture.screen, &frustum);
  if (picture.withScreen) calls += canvas.pass.quads.DrawScreen(_job.list->ScreenQuads(), picture.screen, &part);
  return calls;
}

}  // namespace host::gl
