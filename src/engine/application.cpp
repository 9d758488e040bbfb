/*
 * Reports facts about the program from the current platform, passes web addresses to its device,
 * and keeps a request to quit as a flag in class state, so a new engine starts without one.
 * Quitting only sets the flag here; whoever runs the frames has to ask for it.
 */
#include "engine/application.h"

#include <algorithm>

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/platform.h"

namespace engine {
namespace {

struct State {
  bool isQuitRequested = false;
};

bool IsWebAddress(std::string_view url) {
  // Taken as unsigned, the bytes of UTF-8 beyond ASCII count as 128 and up, not as negative and so
  // as control characters.
  const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7F'; };
  return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

const std::string& Application::Identifier() { return CurrentPlatform().application.identifier; }

const std::string& Application::Version() { return CurrentPlatform().application.version; }

void Application::OpenUrl(std::string_view url) {
  if (IsWebAddress(url)) {
    CurrentPlatform().device.OpenInBrowser(std::string(url));
  } else {
    Log::Warning("Not opening {:?}: it is no http or https address.", url);
  }
}

void Application::Quit() { ClassState<State>().isQuitRequested = true; }

bool Application::IsQuitRequested() { return ClassState<State>().isQuitRequested; }

}  // namespace engine
