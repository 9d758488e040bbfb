#pragma once

#include <string_view>
#include <utility>

#include "app_shell/layer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace app_shell {

/// The music of the screens, and the calls that open and close a battle: a horn as the turns begin, and the victory
/// or defeat soon after the castle falls, with the music faded out between.
class SoundTrack final : public Component {
 public:
  /// From the fall to the jingle: the fall is heard first, and the jingle while it still means the fall.
  static constexpr float kJingleDelay = 0.9f;

  struct Fields {
    /// Beneath the menus and the game-over panel, and beneath the battle.
    Sound menuMusic;
    Sound battleMusic;
    Sound horn;
    Sound victory;
    Sound defeat;
  };

  explicit SoundTrack(Fields fields) : _fields(std::move(fields)) {}

 private:
  void Start() override;
  void OnDestroy() override;

  void OnPanelOpening(std::string_view contentType) const;
  void OnSessionEnded(bool success);

  Fields _fields;
};

}  // namespace app_shell
