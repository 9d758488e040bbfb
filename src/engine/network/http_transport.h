#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/network/http_form.h"

namespace engine {

enum class NetworkReachability { NotReachable = 0, CarrierDataNetwork = 1, LocalAreaNetwork = 2 };

/// A form post over HTTPS.
struct HttpRequest {
  static constexpr std::chrono::seconds kDefaultTimeout{30};

  std::string url;
  HttpForm form;
  /// Real time for the whole exchange. One that is not positive stands for the default.
  std::chrono::milliseconds timeout = kDefaultTimeout;
};

struct HttpResponse {
  bool IsOk() const { return status == 200; }

  /// 0 unless a whole reply arrived.
  int status = 0;
  std::string text;
  /// Why no whole reply arrived.
  std::string error;
};

/// A request under way. Destroying it abandons the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  /// The response, once there is one; it is not asked again after that. Never waits.
  virtual std::optional<HttpResponse> Poll() = 0;
};

/// The machine's way to the network. Game code uses `Http`.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  /// Never waits and never fails: whatever goes wrong is the transfer's response.
  virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;

  virtual NetworkReachability Reachability() const = 0;
};

}  // namespace engine
