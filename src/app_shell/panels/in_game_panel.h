/*
 * Declares a panel whose parts are wired in at construction and whose work is bracketed by `Open`
 * and `Close`. Banner calls go straight through to `SuccessWordsElement`, so the panel keeps no
 * banner state of its own.
 */
#pragma once

#include <memory>
#include <string_view>

#include "app_shell/hud/scoreboard_element.h"
#include "app_shell/hud/success_words_element.h"
#include "app_shell/navigation/panel_view.h"

namespace app_shell {

/// The HUD of a battle.
class InGamePanel final : public PanelView {
 public:
  struct Fields {
    Ref<Text> levelText;
    Ref<ScoreboardElement> scoreboard;
    Ref<SuccessWordsElement> successWords;
    Ref<SceneObject> settingsButton;
  };

  // The references are used without checks, so all four must be set.
  explicit InGamePanel(Fields fields) : _fields(fields) {}

  /// Empty while another panel is open, or none.
  static Ref<InGamePanel> Active();

  void Close() override;

  /// The banner: see `SuccessWordsElement`.
  void ShowInfo(std::string_view text, Action onStartAction, Action onCompleteAction, bool staysForever,
                float stayDuration) const;
  void HideInfo() const { _fields.successWords->HideInfo(); }
  SuccessWordsElement& Banner() const { return *_fields.successWords; }

  static void OpenSettings();

 private:
  void Open(const std::shared_ptr<PanelParams>& panelParams) override;

  void InitializeElements() const;
  // Runs at each closing, even if no score came and the scoreboard was never set up, so `Dispose`
  // has to cope with that.
  void DisposeElements() const { _fields.scoreboard->Dispose(); }
  void RegisterEvents();
  void UnregisterEvents() const;
  void OnFirstScoreBoard() const;

  Fields _fields;
};

}  // namespace app_shell
