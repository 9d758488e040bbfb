/*
 * Moves the object to the pointer each frame and keeps one picture chosen out of the list. Showing
 * the picture and hiding the system's cursor go together, and disabling the component gives the
 * system's cursor back.
 */
#include "app_shell/developer/fake_cursor.h"

#include <stdexcept>
#include <utility>

#include "engine/input/input.h"

namespace app_shell {

FakeCursor::FakeCursor(Fields fields) : _cursors(std::move(fields.cursors)) {
  if (_cursors.empty()) throw std::invalid_argument("A fake cursor needs a picture.");
}

void FakeCursor::OnEnable() {
  Select(_currentCursor);
  UsePicture(true);
}

void FakeCursor::OnDisable() { Input::SetCursorVisible(true); }

void FakeCursor::Update() {
  Object().SetPosition({Input::PointerPosition(), 0});
  // One step back, written as a step forward so that the unsigned index can't fall below zero:
  // with 3 pictures, 0 + 3 - 1 = 2 picks the last.
  if (Input::WasPressed(Key::K)) Select(_currentCursor + _cursors.size() - 1);
  if (Input::WasPressed(Key::L)) Select(_currentCursor + 1);
  if (Input::WasPressed(Key::Space)) UsePicture(!_enabled);
}

void FakeCursor::Select(size_t cursor) {
  _currentCursor = cursor % _cursors.size();
  for (size_t index = 0; index < _cursors.size(); ++index) _cursors[index]->SetActive(index == _currentCursor);
}

void FakeCursor::UsePicture(bool enabled) {
  _enabled = enabled;
  Input::SetCursorVisible(!enabled);
  _cursors[_currentCursor]->SetActive(enabled);
}

}  // namespace app_shell
