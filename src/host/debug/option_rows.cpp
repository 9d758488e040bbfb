/*
 * Draws debug options as Dear ImGui rows, read anew in each frame. `DrawOptionRows` handles the
 * headings and lets `std::visit` choose the `DrawRow` that fits each control. A value is written
 * back only in a frame in which its widget reports an edit.
 */
#include "host/debug/option_rows.h"

#include <string>
#include <variant>

#include <imgui.h>

#include "engine/core/fault.h"

namespace host {
namespace {

bool Edit(int& value) { return ImGui::InputInt("##value", &value); }

bool Edit(float& value) { return ImGui::InputFloat("##value", &value, 1, 100, "%g"); }

bool Edit(bool& value) { return ImGui::Checkbox("##value", &value); }

void DrawLabel(const std::string& label) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(label.c_str());
  // In a narrow window, the value goes below a long label.
  const float valueColumn = ImGui::GetWindowContentRegionMax().x / 2;
  if (ImGui::GetItemRectMax().x < valueColumn) ImGui::SameLine(valueColumn);
}

void DrawRow(const std::string& label, const DebugText& control) {
  // Read before the label is drawn, so a getter that throws leaves no half-drawn row.
  const std::string text = control.get();
  DrawLabel(label);
  // Passed through "%s" so that a percent sign in the text is not taken for a format.
  ImGui::TextWrapped("%s", text.c_str());
}

template <class T>
void DrawRow(const std::string& label, const DebugValue<T>& control) {
  T value = control.get();
  DrawLabel(label);
  ImGui::SetNextItemWidth(-1);
  if (Edit(value)) control.set(value);
}

void DrawRow(const std::string& label, const DebugButton& control) {
  if (ImGui::Button(label.c_str(), {-1, 0})) control.press();
}

}  // namespace

void DrawOptionRows(std::span<const DebugOption> options) {
  if (options.empty()) ImGui::TextDisabled("The game has no options.");
  const std::string* category = nullptr;
  bool isUnfolded = false;
  for (const DebugOption& option : options) {
    // Only neighbours are compared, so a category's options must stand together: the order A, B, A
    // would draw heading A twice.
    if (category == nullptr || *category != option.category) {
      category = &option.category;
      isUnfolded = ImGui::CollapsingHeader(category->c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    }
    if (!isUnfolded) continue;
    // The value widgets share the name "##value", so the option's address is what tells their ids
    // apart.
    ImGui::PushID(&option);
    Guarded("a debug option", [&option] {
      std::visit([&option](const auto& control) { DrawRow(option.label, control); }, option.control);
    });
    ImGui::PopID();
  }
}

}  // namespace host
