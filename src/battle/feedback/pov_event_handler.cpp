/*
 * Passes on the visibility changes of one mesh renderer through an event that belongs to the
 * class, so listeners need no reference to the component. The object needs a MeshRenderer when it
 * wakes.
 */
#include "battle/feedback/pov_event_handler.h"

#include "engine/core/class_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace battle {
namespace {

struct State {
  Event<bool> castleBecameVisible;
};

}  // namespace

Event<bool>& POVEventHandler::CastleBecameVisible() { return ClassState<State>().castleBecameVisible; }

void POVEventHandler::Awake() {
  Object().Get<MeshRenderer>()->VisibilityChanged().Add(this,
                                                        [](bool visible) { CastleBecameVisible().Invoke(visible); });
}

}  // namespace battle
