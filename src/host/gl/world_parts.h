#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "host/gl/gl_objects.h"
#include "host/layer.h"
#include "host/window_layout.h"

namespace host::gl {

/// Shares the drawing of the world out among threads, for a driver that draws on the CPU. Such a driver works out
/// every triangle on the one thread that draws, while the threads that fill them in mostly wait: the picture is cut
/// into a grid, each part of which another context draws on a thread of its own, into a picture of its own, and the
/// calling context copies them into place. The first part, at the lower left, is the caller's to draw.
class WorldParts {
 public:
  /// Without a context of the current EGL display that its contexts can share, there is none.
  static std::unique_ptr<WorldParts> ForCurrentContext(int columns, int rows);

  WorldParts(const WorldParts&) = delete;
  WorldParts& operator=(const WorldParts&) = delete;
  ~WorldParts();

  int Count() const { return _columns * _rows; }
  /// Where that part lies in a picture of that size.
  GameArea PartOf(int index, PixelSize size) const;
  /// The part of the view that it shows.
  Frustum FrustumOf(int index, const View& view, PixelSize size) const;

  /// Has the other parts drawn, while the caller draws the first. The list must stay as it is until `Finish`. With
  /// `withScreen`, each draws the screen's quads over its part of the world too, which must then be of the screen's
  /// size.
  void Begin(const DrawList& list, const View& view, PixelSize size, PixelSize screen, bool withScreen);
  /// Waits for the other parts and copies them into the framebuffer, whose picture of the world has its lower left
  /// corner at `origin`. Rethrows what one of them threw. Returns the most draw calls that one of them made.
  int Finish(uint32_t framebuffer, glm::ivec2 origin);

 private:
  struct Job {
    const DrawList* list = nullptr;
    View view;
    PixelSize size;
    PixelSize screen;
    bool withScreen = false;
  };

  /// A part other than the first, and the thread that draws it.
  struct Worker {
    explicit Worker(int place);

    int index;
    std::thread thread;
    /// Written by the thread while it draws, read by the caller once it has finished.
    uint32_t colorStorage = 0;
    int drawCalls = 0;
    std::exception_ptr failure;
    /// In the caller's context: reads the part's picture.
    Handle readFramebuffer;
  };

  /// What a worker's thread draws with, in its own context.
  struct Canvas;

  WorldParts(void* display, void* sharedContext, int columns, int rows);
  void Run(Worker& worker);
  /// Draws the worker's part of the job.
  void Draw(Worker& worker, Canvas& canvas);

  void* _display;
  void* _sharedContext;
  int _columns;
  int _rows;
  std::vector<std::unique_ptr<Worker>> _workers;

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _done;
  Job _job;
  uint64_t _jobNumber = 0;
  int _unfinished = 0;
  bool _isStopping = false;
  /// Until each worker has tried to make its context.
  int _started = 0;
  bool _hasContexts = true;
};

}  // namespace host::gl
