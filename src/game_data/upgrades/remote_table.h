#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "game_data/layer.h"
#include "gm_client/remote/remote_variable.h"

namespace game_data {

/// The service's replacement for a built-in table. Only its first delivery is looked at, and only while this lives.
class RemoteTable final : public Owner {
 public:
  /// Puts the table of that text to use, or throws `TableError` and changes nothing.
  using Adopt = std::function<void(std::string_view text)>;

  /// Adopts at once what has been delivered already. A table that is refused is logged with the reason.
  RemoteTable(std::string key, std::string builtInText, Adopt adopt);

 private:
  void OnDelivered();

  gm_client::RemoteString _text;
  Adopt _adopt;
};

}  // namespace game_data
