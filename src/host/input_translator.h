#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_queue.h"
#include "host/layer.h"
#include "host/window_layout.h"

union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_MouseWheelEvent;
struct SDL_TouchFingerEvent;

namespace host {

/// Turns SDL's touch, mouse and key events into the engine's input.
class InputTranslator {
 public:
  InputTranslator(InputQueue& queue, const WindowLayout& layout) : _queue(queue), _layout(layout) {}

  void Translate(const SDL_Event& event);

  /// Takes every finger and button away from the game, when their release may never reach it.
  void CancelAll();

 private:
  struct Finger {
    int64_t device = 0;
    int64_t idOnDevice = 0;
    int id = 0;
  };

  void OnFinger(const SDL_TouchFingerEvent& event);
  void OnButton(const SDL_MouseButtonEvent& event);
  void OnMotion(const SDL_MouseMotionEvent& event);
  void OnWheel(const SDL_MouseWheelEvent& event);
  int FreeFingerId() const;

  InputQueue& _queue;
  const WindowLayout& _layout;
  std::vector<Finger> _fingers;
  bool _isLeftButtonDown = false;
  /// While the right button is down, the mouse's last screen x.
  std::optional<float> _twistX;
};

}  // namespace host
