/*
 * Turns the seconds that arrive through `DefeatTimer` into clock text, a colour, a pulse, banner
 * warnings and sounds. Waking subscribes to both events, and from then on each time runs through
 * `UpdateText`, which ends in `ShowTimeInfo`. Both remember the second they handled last, so that
 * calls within one second repeat neither the text nor the warnings.
 */
#include "app_shell/hud/defeat_timer_element.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app_shell/hud/defeat_timer.h"
#include "app_shell/hud/pulse.h"
#include "app_shell/panels/in_game_panel.h"
#include "engine/audio/audio.h"

namespace app_shell {
namespace {

constexpr int kMinute = 60;
constexpr float kUrgentBelow = 11;
constexpr Color kUrgentColor{1, 0, 0, 1};
constexpr float kWarningSeconds = 1;
/// The clock ticks through these last seconds, each a little higher than the one before.
constexpr int kTickedSeconds = 10;
constexpr float kTickClimb = 0.03f;

constexpr std::array<std::pair<int, std::string_view>, 3> kWarnings{{
    {60, "1 Min Left!"},
    {30, "30 secs left!"},
    {10, "10 secs left!"},
}};

/// The whole seconds that the clock shows, to the nearest millisecond below.
int64_t ShownSeconds(float seconds) {
  constexpr int kMilliseconds = 1000;
  // Rounding to milliseconds comes first, so 59.9996 counts as 60000 ms and shows 60, where
  // cutting it off directly would give 59.
  return std::llround(static_cast<double>(seconds) * kMilliseconds) / kMilliseconds;
}

// 75 gives "01:15". The minutes wrap at an hour, so 3600 gives "00:00".
std::string ClockText(int64_t whole) { return fmt::format("{:02}:{:02}", whole / kMinute % kMinute, whole % kMinute); }

}  // namespace

void DefeatTimerElement::Awake() {
  _timerText = Object().GetInChildren<Text>(Inactive::Include);
  DefeatTimer::TimeUpdated().Add(this, &DefeatTimerElement::UpdateText);
  DefeatTimer::ToggleUI().Add(this, &DefeatTimerElement::OnToggle);
}

void DefeatTimerElement::OnToggle(bool shown) const { _fields.content->SetActive(shown); }

void DefeatTimerElement::UpdateText(float timeSeconds) {
  const bool isUrgent = timeSeconds < kUrgentBelow;
  // True through the whole second above each full minute: 120.4 leaves 0.4, while 119.9 leaves
  // 59.9.
  const bool isWholeMinute = std::fmod(timeSeconds, static_cast<float>(kMinute)) < 1;
  // The time comes every frame, but the text changes once a second.
  const int64_t whole = ShownSeconds(timeSeconds);
  if (std::exchange(_shownSeconds, whole) != whole) _timerText->SetText(ClockText(whole));
  _timerText->SetColor(isUrgent ? kUrgentColor : kWhite);
  // `Pulse` resets the scale, so starting one in each frame would hold the text at its usual size.
  // The next waits for the last to end.
  if ((isUrgent || isWholeMinute) && !_tween.IsPlaying()) _tween = Pulse(this, _timerText->Object());
  ShowTimeInfo(RoundToInt(std::trunc(timeSeconds)));
}

void DefeatTimerElement::ShowTimeInfo(int timeSeconds) {
  if (std::exchange(_lastSecond, timeSeconds) == timeSeconds) return;
  const Ref<InGamePanel> panel = InGamePanel::Active();
  for (const auto& [second, warning] : kWarnings) {
    if (panel && second == timeSeconds) panel->ShowInfo(warning, {}, {}, false, kWarningSeconds);
  }
  if (timeSeconds == kMinute) Audio::Play(_fields.lastMinuteSound);
  if (timeSeconds > 0 && timeSeconds <= kTickedSeconds) {
    // The tenth second plays at 1, the last one at 1 + 0.03 * 9 = 1.27.
    Audio::Play(_fields.tickSound, 1, 1 + kTickClimb * static_cast<float>(kTickedSeconds - timeSeconds));
  }
}

}  // namespace app_shell
