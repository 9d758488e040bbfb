#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/template.h"

namespace engine {

/// A shared data asset. Two are the same asset if they are the same pointer.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Templates and data assets by resource path, such as "Levels/Level_1". They live as long as the engine.
/// Adding to a path that is taken throws.
class Resources {
 public:
  /// The template is named after the last piece of its path.
  static Template& AddTemplate(const std::string& path, Template::Builder build);
  /// Empty if there is none.
  static Ref<Template> LoadTemplate(std::string_view path);

  template <class T>
  static Asset<T> Add(const std::string& path, T value) {
    Asset<T> asset = std::make_shared<const T>(std::move(value));
    Store(path, asset);
    return asset;
  }

  /// Null if there is none of that type.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    const auto* asset = std::any_cast<Asset<T>>(Find(path));
    return asset != nullptr ? *asset : nullptr;
  }

 private:
  static void Store(const std::string& path, std::any resource);
  static const std::any* Find(std::string_view path);
};

}  // namespace engine
