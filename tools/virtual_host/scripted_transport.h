#pragma once

#include <memory>

#include "engine/network/http_transport.h"
#include "engine/time/clock.h"
#include "virtual_host/service_script.h"

namespace virtual_host {

/// A network that is a script. Delays and timeouts pass on the given clock, and a reply without a delay arrives in the
/// next frame.
class ScriptedTransport final : public engine::HttpTransport, public ServiceScript {
 public:
  explicit ScriptedTransport(const engine::Clock& clock) : _clock(clock) {}

  std::unique_ptr<engine::HttpTransfer> Start(const engine::HttpRequest& request) override;

  engine::NetworkReachability Reachability() const override { return _reachability; }
  /// While the network is not reachable, requests fail without being received.
  void SetReachability(engine::NetworkReachability reachability) { _reachability = reachability; }

 private:
  const engine::Clock& _clock;
  engine::NetworkReachability _reachability = engine::NetworkReachability::LocalAreaNetwork;
};

}  // namespace virtual_host
