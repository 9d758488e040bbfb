#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "app_shell/layer.h"
#include "engine/render/sprite.h"
#include "foundation/core/serializable_dictionary.h"

namespace app_shell {

/// By country code, in lower case.
using CountryFlagsDictionary = foundation::SerializableDictionary<std::string, Asset<Sprite>>;

/// The flags that the league table can show.
class CountryFlagsContainer {
 public:
  CountryFlagsContainer(Asset<Sprite> defaultFlag, CountryFlagsDictionary flags)
      : _defaultFlag(std::move(defaultFlag)), _flags(std::move(flags)) {}

  /// The code may be in either case. One that is unknown gives the default flag.
  Asset<Sprite> GetFlag(std::string_view countryCode) const;
  std::string GetRandomCountryCode() const;

  const CountryFlagsDictionary& Flags() const { return _flags; }

 private:
  Asset<Sprite> _defaultFlag;
  CountryFlagsDictionary _flags;
};

}  // namespace app_shell
