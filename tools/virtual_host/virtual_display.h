#pragma once

#include "engine/render/display.h"

namespace virtual_host {

/// Wants no picture, unless a real display is attached to it.
class VirtualDisplay final : public engine::Display {
 public:
  /// It must live until another, or null, is attached or the last frame has run.
  void Attach(engine::Display* display) { _attached = display; }

  bool WantsPicture() const override { return _attached != nullptr && _attached->WantsPicture(); }
  void Show(const engine::DrawList& list) override { _attached->Show(list); }

 private:
  engine::Display* _attached = nullptr;
};

}  // namespace virtual_host
