#pragma once

namespace engine {

struct PixelSize {
  bool operator==(const PixelSize&) const = default;

  int width = 0;
  int height = 0;
};

/// The game's part of the window, without side bars. The host keeps it up to date between frames.
struct ScreenMetrics {
  PixelSize size{1080, 1920};
  float dpi = 420;
};

/// The area that the game is shown in. Screen positions are pixels of it, from its lower left corner. Its size
/// follows the window, and can change from one frame to the next.
class Screen {
 public:
  static PixelSize Size();
  static int Width() { return Size().width; }
  static int Height() { return Size().height; }
  /// Width over height.
  static float Aspect();
  static float Dpi();

  /// The size at which the world is drawn before it is stretched over the screen. Screen positions ignore it.
  static PixelSize RenderResolution();
  /// At most the screen's size. When that changes, the render resolution keeps its share of it.
  static void SetRenderResolution(PixelSize resolution);

  /// 0 shows a frame as soon as it is drawn; above that, it waits for the display's next refresh.
  static int VSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace engine
