#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "content/layer.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace content {

/// Moves each rectangle as little as it takes for no two to come nearer than `gap`, all staying inside `room`: a pair
/// that overlaps parts along the axis on which it overlaps less, each giving way by half, or the one that can by all.
/// Those that are too many for the room may still overlap.
void KeepApart(std::span<Rect> rectangles, const Rect& room, float gap);

/// Shifts a world canvas across the view, from where it was put, as far as it takes to keep what it shows inside the
/// screen and below the HUD's top row, so that the screen's edge cuts none of it. Those that keep apart also move out
/// of one another's way, so that the labels of things that stand close never run into one another. Their depth stays,
/// and so does their size. One that is wholly out of sight is left there.
class KeptOnScreen final : public Component {
 public:
  struct Fields {
    /// In canvas units from the canvas's origin.
    Rect shown;
    /// Whether it keeps its distance from the others that do.
    bool keepsApart = false;
  };

  explicit KeptOnScreen(Fields fields) : _fields(fields) {}

 private:
  /// Where a label would show in the view, in pixels from the middle of the screen.
  struct Sight {
    KeptOnScreen* label = nullptr;
    /// Where it was put, in the view's axes.
    Vec3 local;
    /// Pixels for each world unit at its depth.
    float perUnit = 0;
    /// Where it was put, and where it goes.
    Rect put;
    Rect shown;
  };

  /// Every label that is enabled, in the order of enabling, and the room that placing them keeps.
  struct Registry {
    std::vector<Ref<KeptOnScreen>> labels;
    int64_t placedFrame = -1;
    std::vector<Sight> sights;
    std::vector<Rect> apart;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// Places every label for this frame's view; the first of them to update does it for all.
  static void PlaceAll();
  /// Puts it back where it was put. None while it stands behind the eye or wholly off the screen.
  std::optional<Sight> SightIn(const View& view, Vec2 screen);

  Fields _fields;
  /// The local position that it was given.
  Vec3 _place{};
};

}  // namespace content
