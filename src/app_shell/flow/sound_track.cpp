/*
 * Turns two sources, the opening of panels and the start and end of a battle session, into music
 * and single sounds. Start subscribes to both, and OnDestroy takes the same subscriptions off
 * again.
 */
#include "app_shell/flow/sound_track.h"

#include "app_shell/navigation/nav.h"
#include "app_shell/navigation/panel_manager.h"
#include "app_shell/panels/game_content_types.h"
#include "battle/session/session_controller.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"

namespace app_shell {

using battle::SessionController;

void SoundTrack::Start() {
  Nav::Panel()->Opening().Add(this, &SoundTrack::OnPanelOpening);
  SessionController::SessionStarted().Add(this, [this] { Audio::Play(_fields.horn); });
  SessionController::SessionEnded().Add(this, &SoundTrack::OnSessionEnded);
}

void SoundTrack::OnDestroy() {
  // The panel manager may be gone before this component, so it is checked first; the session
  // events are reached without an instance.
  if (const Ref<PanelManager> panels = Nav::Panel()) panels->Opening().RemoveAll(this);
  SessionController::SessionStarted().RemoveAll(this);
  SessionController::SessionEnded().RemoveAll(this);
}

void SoundTrack::OnPanelOpening(std::string_view contentType) const {
  // The loading panel keeps what plays, and the battle's end fades it out.
  if (contentType == GameContentTypes::kInGamePanel) {
    Audio::PlayMusic(_fields.battleMusic);
  } else if (contentType == GameContentTypes::kMainMenuPanel || contentType == GameContentTypes::kGameOverPanel) {
    Audio::PlayMusic(_fields.menuMusic);
  }
}

void SoundTrack::OnSessionEnded(bool success) {
  Audio::PlayMusic(nullptr);
  // The result is captured by value, since the jingle plays after this call has returned.
  tween::Delay(this, kJingleDelay, [this, success] { Audio::Play(success ? _fields.victory : _fields.defeat); });
}

}  // namespace app_shell
