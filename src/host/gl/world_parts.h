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
#include "host/gl/shared_contexts.h"
#include "host/layer.h"
#include "host/window_layout.h"

namespace host::gl {

/// Shares the drawing of the world out among threads, for a driver that draws on the CPU. Such a driver works out
/// every triangle on the one thread that draws, while the threads that fill them in mostly wait: the picture is cut
/// into a grid, each part of which a context draws on a thread of its own, into a picture of its own, and the calling
/// context copies them into place. The first part, at the lower left, is the caller's to draw. Each part keeps a
/// picture of what stays still, which spares drawing it again.
class WorldParts {
 public:
  /// What is drawn.
  struct Picture {
    /// Of the world.
    PixelSize size;
    PixelSize screen;
    /// Each part draws the screen's quads over its world too. The world must then be of the screen's size.
    bool withScreen = false;
  };

  /// Without a current context that its contexts can share, there is none.
  static std::unique_ptr<WorldParts> ForCurrentContext(int columns, int rows);

  WorldParts(const WorldParts&) = delete;
  WorldParts& operator=(const WorldParts&) = delete;
  ~WorldParts();

  int Count() const { return _columns * _rows; }
  /// Where that part lies in a picture of that size.
  GameArea PartOf(int index, PixelSize size) const;
  /// The part of the view that it shows.
  Frustum FrustumOf(int index, const View& view, PixelSize size) const;

  /// Draws the parts and copies them into the framebuffer, whose picture of the world has its lower left corner at
  /// `origin`, over all that was there. Rethrows what one of them threw. Returns the most draw calls that one context
  /// made.
  int Draw(const DrawList& list, const View& view, const Picture& picture, uint32_t framebuffer, glm::ivec2 origin);

 private:
  struct Job {
    const DrawList* list = nullptr;
    View view;
    Picture picture;
  };

  /// What a part is drawn with, in the context of the thread that draws it.
  struct Canvas;

  /// A part other than the first, and the thread that draws it.
  struct Worker {
    explicit Worker(int place);

    int index;
    /// Made and ended by the caller, current on the thread.
    void* context = nullptr;
    std::thread thread;
    /// Written by the thread while it draws, read by the caller once it has finished.
    uint32_t colorStorage = 0;
    int drawCalls = 0;
    std::exception_ptr failure;
    /// In the caller's context: reads the part's picture.
    Handle readFramebuffer;
  };

  WorldParts(std::unique_ptr<SharedContexts> contexts, int columns, int rows);
  void Run(Worker& worker);
  /// Draws that part of the job into the canvas's target. Returns the number of draw calls.
  int DrawPart(int index, Canvas& canvas);

  std::unique_ptr<SharedContexts> _contexts;
  int _columns;
  int _rows;
  std::vector<std::unique_ptr<Worker>> _workers;
  /// The caller's, made at its first picture.
  std::unique_ptr<Canvas> _own;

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
