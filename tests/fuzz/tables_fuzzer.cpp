#include <string>

#include "engine/core/json.h"
#include "fuzz/headless_client.h"

/// The input is sent as both upgrade tables, each of which ignores the members of the other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
  using engine::Json;
  const std::string table = fuzz::TextOf(bytes, count);
  if (!fuzz::IsWorthAStart(table)) return 0;
  const Json reply(Json::Object{
      {"ServerReturnCode", 0},
      {"playerId", 1},
      {"gameSettings", "{}"},
      {"settings", Json::Object{{"InGameStats", table}, {"OutOfGameStats", table}}},
  });
  fuzz::StartWithReply(reply.Text());
  return 0;
}
