/*
 * Draws each plant of a field unless a courtyard covers it, asking anew at every draw.
 */
#include "content/battle/ground_cover.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace content {

void GroundCover::Start() { _courtyards = Scene::FindAll<Courtyard>(); }

void GroundCover::Draw(DrawList& list) {
  for (const Planted& plant : _plants) {
    const auto covers = [&](const Ref<Courtyard>& courtyard) {
      // A courtyard that is gone or has faded out covers nothing, so its plants show again.
      return courtyard && courtyard->Covers(plant.instance.Position());
    };
    if (std::ranges::none_of(_courtyards, covers)) list.AddStill(plant.mesh, plant.instance);
  }
}

}  // namespace content
