#pragma once

#include <memory>
#include <string>

#include "engine/network/http_transport.h"
#include "host/layer.h"

namespace host {

/// HTTPS through libcurl. The certificate and the host name are always checked, redirects are not followed, and a
/// reply is at most `kMaxReplyBytes` long. It outlives its transfers.
class CurlTransport final : public HttpTransport {
 public:
  /// Many times what the service has to say, and little enough to be parsed within a frame.
  static constexpr size_t kMaxReplyBytes = size_t{128} << 10;

  struct Settings {
    /// "host" or "host:port". A service on this machine is reachable without any network.
    std::string serviceHost;
    /// A PEM file with one more certificate authority to trust.
    std::string caFile;
  };

  explicit CurlTransport(Settings settings);
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;
  ~CurlTransport() override;

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;
  NetworkReachability Reachability() const override;

 private:
  Settings _settings;
};

}  // namespace host
