/*
 * Holds two events that carry complaints about tweens, and a view that answers each by lighting
 * its lamp. The view drops the text, and nothing here puts a lamp out again.
 */
#include "app_shell/developer/tween_log_handler.h"

#include "engine/core/class_state.h"

namespace app_shell {
namespace {

struct State {
  Event<std::string_view> onTweenLogIntercepted;
  Event<std::string_view> onExceptionIntercepted;
};

}  // namespace

Event<std::string_view>& TweenLogHandler::OnTweenLogIntercepted() { return ClassState<State>().onTweenLogIntercepted; }

Event<std::string_view>& TweenLogHandler::OnExceptionIntercepted() {
  return ClassState<State>().onExceptionIntercepted;
}

// Matches the phrase anywhere in the text, case included, so a prefix or suffix doesn't matter.
bool TweenLogHandler::ShouldEnableUIAlert(std::string_view log) {
  constexpr std::string_view kLogToIgnore = "Max Tweens reached";
  return log.find(kLogToIgnore) == std::string_view::npos;
}

void TweenLogHandlerViewElement::OnEnable() {
  // The subscription belongs to `_listening`, which is renewed on disabling, so enabling again
  // doesn't make a second one.
  TweenLogHandler::OnTweenLogIntercepted().Add(_listening, [this] { Show(*_fields.warningImage); });
  TweenLogHandler::OnExceptionIntercepted().Add(_listening, [this] { Show(*_fields.errorImage); });
}

void TweenLogHandlerViewElement::Show(SceneObject& image) const {
  _fields.canvas->SetComponentEnabled(true);
  image.SetActive(true);
}

}  // namespace app_shell
