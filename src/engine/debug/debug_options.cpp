/*
 * Keeps the debug options in groups, each tied to the lifetime of its owner, and lists them sorted
 * by category. `Add` only stores a group and marks the list as outdated. `All` drops the groups
 * whose owners have died, and rebuilds the list if a group came or went. The span that it returns
 * holds until a later call rebuilds the list.
 */
#include "engine/debug/debug_options.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"

namespace engine {
namespace {

struct Group {
  Lifetime owner;
  std::vector<DebugOption> options;
};

struct State {
  std::vector<Group> groups;
  std::vector<DebugOption> listed;
  bool hasNewGroup = false;
};

std::vector<DebugOption> ListByCategory(std::span<const Group> groups) {
  std::vector<DebugOption> listed;
  std::vector<std::string> categories;
  for (const Group& group : groups) {
    for (const DebugOption& option : group.options) {
      listed.push_back(option);
      categories.push_back(option.category);
    }
  }
  std::ranges::stable_sort(listed, {}, [&categories](const DebugOption& option) {
    // A category ranks by where it first appears, so options added as B, A, B list both of B
    // first. The names are a separate copy because the sort moves the options about.
    return std::pair(std::ranges::find(categories, option.category), option.sort);
  });
  return listed;
}

}  // namespace

void DebugOptions::Add(Lifetime owner, std::vector<DebugOption> options) {
  State& state = ClassState<State>();
  state.groups.push_back({owner, std::move(options)});
  state.hasNewGroup = true;
}

std::span<const DebugOption> DebugOptions::All() {
  State& state = ClassState<State>();
  const bool hasLostGroup = std::erase_if(state.groups, [](const Group& group) { return !group.owner.IsAlive(); }) > 0;
  if (std::exchange(state.hasNewGroup, false) || hasLostGroup) state.listed = ListByCategory(state.groups);
  return state.listed;
}

}  // namespace engine
