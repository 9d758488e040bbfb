#pragma once

#include <optional>

#include "app_shell/layer.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {
class ActorController;
}  // namespace battle

namespace app_shell {

/// One side's row on the scoreboard.
class ScoreElement final : public Component {
 public:
  struct Fields {
    Ref<Text> name;
    Ref<Text> point;
    Ref<Image> castle;
  };

  explicit ScoreElement(Fields fields) : _fields(fields) {}

  Ref<battle::ActorController> Actor() const { return _actor; }
  /// The row of a defeated side is not: its texts fade and its score stands still.
  bool Active() const { return _active; }
  void SetActive(bool active);

  void Setup(Ref<battle::ActorController> actor);
  void UpdateScore() const;
  /// To that local place, unless it is there or on its way already: out to its lane beside the board, past the rows
  /// that it overtakes or that overtake it, and back. Lane 0 is the board's own.
  void GlideTo(Vec3 slot, int lane);

 private:
  Fields _fields;
  Ref<battle::ActorController> _actor;
  std::optional<float> _destination;
  Tween _glide;
  bool _active = false;
};

}  // namespace app_shell
