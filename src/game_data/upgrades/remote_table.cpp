/*
 * Hands the service's text to `_adopt` once, either during construction or on the first update,
 * and logs a table that is refused.
 */
#include "game_data/upgrades/remote_table.h"

#include <utility>

#include "engine/core/log.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace game_data {

RemoteTable::RemoteTable(std::string key, std::string builtInText, Adopt adopt)
    : _text(std::move(key), std::move(builtInText)), _adopt(std::move(adopt)) {
  if (_text.IsUpdated()) {
    OnDelivered();
  } else {
    _text.ValueUpdated().AddOnce(this, &RemoteTable::OnDelivered);
  }
}

void RemoteTable::OnDelivered() {
  try {
    // Only `TableError` counts as a refusal; another exception goes on to the caller.
    _adopt(_text.Value());
  } catch (const TableError& error) {
    Log::Error("The service's table {} is refused: it {}.", _text.RemoteKey(), error.what());
  }
}

}  // namespace game_data
