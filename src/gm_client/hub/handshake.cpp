/*
 * Builds the form that registers the device and turns the reply into a HandshakeReply, which
 * exists only if its required parts could be read.
 */
#include "gm_client/hub/handshake.h"

#include <chrono>
#include <utility>

#include "foundation/device/date_time_extensions.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {

HttpForm HandshakeForm(const KovGmConfig& config, const std::string& advertisingId) {
  HttpForm form = KovGm::CreateRequest();
  form.Add("platform", KovGmConfig::PlatformId())
      .Add("environment", KovGmConfig::kEnvironment)
      .Add("deviceId", config.DeviceId())
      .Add("userAge", KovGmConfig::UserAge())
      .Add("lang", KovGmConfig::Language())
      .Add("deviceModel", KovGmConfig::DeviceModel())
      .Add("deviceOs", KovGmConfig::DeviceOs())
      .Add("clientVersion", GeneralText(KovGmConfig::ClientVersion()));
  if (!advertisingId.empty()) form.Add("advertiserId", advertisingId);
  return form;
}

std::optional<HandshakeReply> HandshakeReply::Read(std::string_view text) {
  HandshakeReply reply{.parameters = ParseObject(text)};
  const Json& parameters = reply.parameters;

  // A missing or non-integer id leaves 0, which is refused below.
  if (const Json& id = parameters["playerId"]; id.IsInteger()) reply.playerId = id.As<int64_t>().value();
  reply.gameSettings = ParseObject(parameters["gameSettings"].PlainText());
  if (reply.playerId == 0 || reply.gameSettings.IsNull()) return std::nullopt;

  // No abTestId means no assignment and is accepted, whatever abTestGroup holds. With an id both
  // must be numbers, so an id of 7 without a group refuses the whole reply.
  if (!parameters["abTestId"].IsNull()) {
    const std::optional<int> id = ReadNumber<int>(parameters["abTestId"]);
    const std::optional<int> group = ReadNumber<int>(parameters["abTestGroup"]);
    if (!id || !group) return std::nullopt;
    reply.abTest = {*id, *group};
  }

  // An unreadable time leaves the field empty without refusing the reply. The number is in
  // milliseconds, so 1500 is 1.5 seconds after the Unix epoch.
  if (const std::optional<int64_t> time = ReadNumber<int64_t>(parameters["serverTime"])) {
    reply.serverTime = foundation::FromUnixTimestamp(std::chrono::milliseconds(*time));
  }
  return reply;
}

}  // namespace gm_client
