#pragma once

namespace engine {

class DrawList;

/// Where the pictures go.
class Display {
 public:
  virtual ~Display() = default;

  /// Asked once a frame. If not, no list is built.
  virtual bool WantsPicture() const = 0;
  virtual void Show(const DrawList& list) = 0;
};

}  // namespace engine
