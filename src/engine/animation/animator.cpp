/*
 * Runs a small state machine, one state at a time, and poses a rig from it. Triggers wait in a
 * list until an update finds a transition for them; behaviours of the state hear of entering,
 * updating and leaving.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/fault.h"
#include "engine/time/time.h"

namespace engine {

// Looks up every state name once, only for the throw, so that a misspelt one fails here and not in
// the middle of play.
Animator::Animator(Fields fields) : _fields(std::move(fields)) {
  if (_fields.states.empty()) throw std::logic_error("An animator needs a state.");
  for (const AnimatorState& state : _fields.states) {
    if (!state.next.empty()) IndexOf(state.next);
  }
  for (const AnimatorTransition& transition : _fields.transitions) {
    IndexOf(transition.to);
    if (!transition.from.empty()) IndexOf(transition.from);
  }
}

void Animator::SetTrigger(int trigger) {
  if (std::ranges::find(_triggers, trigger) == _triggers.end()) _triggers.push_back(trigger);
}

void Animator::Start() { _rig.emplace(Object(), _fields.states); }

// The next update then enters the first state afresh, without a fade.
void Animator::OnDisable() {
  _isInState = false;
  _triggers.clear();
}

void Animator::UpdateAnimation() {
  if (!_isInState) {
    Enter(0, 0);
  } else if (const std::optional<size_t> next = TakeTransition()) {
    Tell(&StateBehaviour::OnStateExit);
    // An exit behaviour may have disabled the animator, and entering would undo that.
    if (_isInState) Enter(*next, _fields.fadeSeconds);
  } else {
    Tell(&StateBehaviour::OnStateUpdate);
  }
  if (!_isInState) return;  // A behaviour has disabled the animator.
  _player.Advance(Time::Delta());
  Pose();
}

size_t Animator::IndexOf(std::string_view stateName) const {
  const auto state = std::ranges::find(_fields.states, stateName, &AnimatorState::name);
  if (state == _fields.states.end()) throw std::logic_error("An animator has no state " + std::string(stateName) + ".");
  return static_cast<size_t>(state - _fields.states.begin());
}

std::optional<size_t> Animator::TakeTransition() {
  // The first match in the list wins, and any trigger goes before the end of the clip. Only a
  // transition that leads from here uses up its trigger; others keep waiting.
  for (const AnimatorTransition& transition : _fields.transitions) {
    const bool leadsFromHere = transition.from.empty() || transition.from == StateName();
    if (leadsFromHere && std::erase(_triggers, Hash(transition.trigger)) > 0) return IndexOf(transition.to);
  }
  if (_player.IsFinished() && !State().next.empty()) return IndexOf(State().next);
  return std::nullopt;
}

void Animator::Enter(size_t state, float fadeSeconds) {
  _state = state;
  _isInState = true;
  _fadeLeft = fadeSeconds;
  if (_rig) _rig->BeginFade();
  _player.Play(State().length, State().loops);
  Tell(&StateBehaviour::OnStateEnter);
}

void Animator::Tell(void (StateBehaviour::*hook)()) const {
  for (const auto& behaviour : State().behaviours) Guarded("a state behaviour", [&] { (*behaviour.*hook)(); });
}

void Animator::Pose() {
  _fadeLeft = std::max(0.0f, _fadeLeft - Time::Delta());
  // The weight rises from 0 to 1: with a fade of 0.2 seconds and 0.05 left it is 0.75.
  if (_rig) _rig->Pose(_state, _player.Position(), 1 - InverseLerp(0, _fields.fadeSeconds, _fadeLeft));
}

}  // namespace engine
