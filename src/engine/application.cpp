#include "engine/application.h"

#include "engine/core/class_state.h"

namespace engine {
namespace {

struct State {
  bool isQuitRequested = false;
};

}  // namespace

void Application::Quit() { ClassState<State>().isQuitRequested = true; }

bool Application::IsQuitRequested() { return ClassState<State>().isQuitRequested; }

}  // namespace engine
