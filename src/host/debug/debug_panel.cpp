/*
 * Lays a Dear ImGui window over the game and feeds it SDL's events while it is open. `Take` sees
 * events before the game does, `Draw` builds and paints one frame, and `SetOpen` keeps the open
 * state, the touch hint and text input in step. The context has to exist before the SDL back end
 * and the painter, and the back end shuts down before the context goes.
 */
#include "host/debug/debug_panel.h"

#include <algorithm>

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "host/debug/option_rows.h"

namespace host {
namespace {

ImGuiContext* MakeContext(const WindowLayout& layout) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // The host decides on the cursor itself, so the back end must leave it alone.
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;

  // The built-in font is sharp only at whole multiples of its size.
  constexpr int kPointsPerScale = 700;
  // Whole-number division: a height of 1500 points gives 2, and 600 gives 0, which is raised to 1.
  const auto scale = static_cast<float>(std::max(1, layout.points.height / kPointsPerScale));
  io.FontGlobalScale = scale;
  ImGuiStyle& style = ImGui::GetStyle();
  style.FramePadding = {6, 4};
  style.FrameRounding = 4;
  style.Colors[ImGuiCol_WindowBg].w = 0.9f;
  style.ScaleAllSizes(scale);
  return context;
}

// The range spans keyboard, mouse, controller, touch and gesture events. Quit and window events
// lie outside it and still reach the host.
bool IsPlayersInput(const SDL_Event& event) { return event.type >= SDL_KEYDOWN && event.type <= SDL_MULTIGESTURE; }

// Repeats are left out, or holding F1 would open and close the panel over and over.
bool IsPressOf(const SDL_Event& event, SDL_Keycode key) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == key && !event.key.repeat;
}

}  // namespace

DebugPanel::DebugPanel(const Window& window)
    : _window(window), _context(MakeContext(window.Layout()), ImGui::DestroyContext) {
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), nullptr);
}

DebugPanel::~DebugPanel() { ImGui_ImplSDL2_Shutdown(); }

bool DebugPanel::Take(const SDL_Event& event) {
  if (IsPressOf(event, SDLK_F1)) {
    SetOpen(!_isOpen);
    return true;
  }
  if (!_isOpen) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  return IsPlayersInput(event);
}

void DebugPanel::Draw() {
  if (!_isOpen) return;
  ImGui_ImplSDL2_NewFrame(_window.Handle());
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  bool staysOpen = true;
  constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse;
  // `End` has to follow `Begin` even when that returns false.
  if (ImGui::Begin("Developer options (F1)", &staysOpen, kFixed)) DrawOptionRows(DebugOptions::All());
  ImGui::End();
  ImGui::Render();
  _painter.Paint(*ImGui::GetDrawData(), _window.Layout().pixels);
  if (!staysOpen) SetOpen(false);
}

void DebugPanel::SetOpen(bool open) {
  _isOpen = open;
  // The panel knows only the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, open ? "1" : "0");
  if (open) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
    // Keys that are down now will come up unseen.
    std::ranges::fill(ImGui::GetIO().KeysDown, false);
  }
}

}  // namespace host
