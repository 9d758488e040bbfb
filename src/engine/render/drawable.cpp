/*
 * Enabling a component enlists it with the render loop; disabling it delists it again.
 */
#include "engine/render/drawable.h"

#include "engine/core/class_state.h"
#include "engine/render/render_loop.h"

namespace engine {

void Drawable::OnEnable() { ClassState<RenderLoop>().Enlist(*this); }

void Drawable::OnDisable() { ClassState<RenderLoop>().Delist(*this); }

}  // namespace engine
