/*
 * Applies one operation to the direct children of an object, or searches all levels below it by
 * name. Enabling and disabling share one helper, which differs only in the flag it passes on.
 */
#include "foundation/helpers/hierarchy.h"

#include <vector>

namespace foundation {
namespace {

void SetChildrenActive(const SceneObject& parent, bool active) {
  // A copy, because the children's hooks may re-parent them.
  const std::vector<SceneObject*> children(parent.Children().begin(), parent.Children().end());
  for (SceneObject* child : children) child->SetActive(active);
}

}  // namespace

Ref<SceneObject> FindRecursive(const SceneObject& parent, std::string_view nameToFind) {
  // The names must be equal in full, case included. The parent itself is not tested, and the
  // result is empty if nothing matches.
  return GetChildRecursive(parent, [nameToFind](const SceneObject& child) { return child.Name() == nameToFind; });
}

void DestroyChildren(const SceneObject& parent) {
  for (SceneObject* child : parent.Children()) child->Destroy();
}

// Changes only the direct children's own flags; the parent and the deeper objects are not set.
void DisableChildren(const SceneObject& parent) { SetChildrenActive(parent, false); }

void EnableChildren(const SceneObject& parent) { SetChildrenActive(parent, true); }

}  // namespace foundation
