/*
 * Numbers layers by their index in one shared, growing list of names, and turns sets of names into
 * bit masks.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/class_state.h"

namespace engine {
namespace {

struct LayerNames {
  // Must come first, to match `kDefaultLayer`.
  std::vector<std::string> names = {"Default"};
};

}  // namespace

int LayerNamed(std::string_view name) {
  std::vector<std::string>& names = ClassState<LayerNames>().names;
  // A missing name yields the list's size, which is the number it then gets: 1 after "Default"
  // alone. At 32 names that equals `kLayerCount`, and it throws before adding.
  const auto layer = std::ranges::find(names, name) - names.begin();
  if (layer == kLayerCount) throw std::length_error("No layer is left for " + std::string(name) + ".");
  if (layer == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1U << LayerNamed(name);
  return mask;
}

}  // namespace engine
