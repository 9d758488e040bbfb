#pragma once

#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/network/http_transport.h"
#include "engine/time/routine.h"

namespace engine {

/// A request that was sent, for a routine to wait for:
///
///     const HttpCall call = Http::Post({.url = url, .form = form, .timeout = 10s});
///     co_await call;
///     if (call.Response().IsOk()) ...
class HttpCall {
 public:
  bool IsDone() const { return _response->has_value(); }

  /// Throws until the request is done.
  const HttpResponse& Response() const { return _response->value(); }

  operator Wait() const {
    return Until([call = *this] { return call.IsDone(); });
  }

 private:
  friend class Http;

  HttpCall() = default;

  std::shared_ptr<std::optional<HttpResponse>> _response = std::make_shared<std::optional<HttpResponse>>();
};

/// Form posts that never hold up a frame.
class Http {
 public:
  /// The request completes at the start of a later frame, never inside this call. It is seen through even when
  /// nobody waits for it any more; only the engine's end abandons it.
  static HttpCall Post(HttpRequest request, Callback<const HttpResponse&> onDone = {});

  static NetworkReachability Reachability();

  /// The engine's part: completes the requests that have their response, in the order in which they were sent.
  static void CompleteRequests();
};

}  // namespace engine
