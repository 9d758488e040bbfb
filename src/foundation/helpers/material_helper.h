#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_handle.h"
#include "foundation/layer.h"

// Colours one renderer and leaves its materials shared.

namespace foundation {

void ChangeColor(MeshRenderer& renderer, Color color, int materialIndex);
/// For every slot that has no colour of its own.
void ChangeColor(MeshRenderer& renderer, Color color);

/// The colour that this one slot was given; `kClear` if none was, whatever it shows.
Color GetColor(const MeshRenderer& renderer, int materialIndex = 0);

/// Keeps the colour that the slot was given, or else its material's.
void SetAlpha(MeshRenderer& renderer, float value, int materialIndex);
void SetAlpha(MeshRenderer& renderer, float value);

/// From `GetColor` at this call.
Tween DoChangeColor(Lifetime owner, MeshRenderer& renderer, int materialIndex, Color color, float duration);
inline Tween DoChangeColor(Lifetime owner, MeshRenderer& renderer, Color color, float duration) {
  return DoChangeColor(owner, renderer, 0, color, duration);
}

}  // namespace foundation
