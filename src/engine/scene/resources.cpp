/*
 * Keeps templates and assets in one shared map of type-erased values, so both compete for the same
 * paths, and a load succeeds only for the exact type that was stored.
 */
#include "engine/scene/resources.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/core/class_state.h"

namespace engine {
namespace {

struct Library {
  std::map<std::string, std::any, std::less<>> byPath;
};

}  // namespace

Template& Resources::AddTemplate(const std::string& path, Template::Builder build) {
  // Without a slash, `npos + 1` wraps to 0 and the whole path becomes the name.
  const auto added = std::make_shared<Template>(path.substr(path.rfind('/') + 1), std::move(build));
  Store(path, added);
  return *added;
}

Ref<Template> Resources::LoadTemplate(std::string_view path) {
  // `any_cast` turns both a null from `Find` and a value of another type into null.
  const auto* found = std::any_cast<std::shared_ptr<Template>>(Find(path));
  return found != nullptr ? found->get() : nullptr;
}

void Resources::Store(const std::string& path, std::any resource) {
  const bool isNew = ClassState<Library>().byPath.try_emplace(path, std::move(resource)).second;
  if (!isNew) throw std::logic_error("The resource path " + path + " is taken.");
}

const std::any* Resources::Find(std::string_view path) {
  const auto& byPath = ClassState<Library>().byPath;
  const auto found = byPath.find(path);
  // Map nodes do not move, so later additions leave this pointer valid.
  return found != byPath.end() ? &found->second : nullptr;
}

}  // namespace engine
