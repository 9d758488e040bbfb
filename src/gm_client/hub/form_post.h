#pragma once

#include <chrono>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/network/http_transport.h"
#include "engine/time/routine.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"
#include "gm_client/layer.h"

namespace gm_client {

// The rules by which a reply is accepted.
inline bool IsNotChecked(const HttpResponse& /*response*/) { return true; }
bool HasOkStatus(const HttpResponse& response);
/// Status 200, and the return code 0.
bool HasOkReturnCode(const HttpResponse& response);

/// One request to the service, and what is to follow from its reply.
struct FormPost {
  static constexpr std::chrono::seconds kShortTimeout{10};
  /// Real seconds.
  static constexpr float kRetryInterval = 10;

  /// Below the tracker's address.
  std::string_view path;
  HttpForm form;
  std::chrono::seconds timeout = HttpRequest::kDefaultTimeout;
  bool (*isAccepted)(const HttpResponse&) = HasOkReturnCode;
  Callback<const HttpResponse&> onAccepted;
  /// The error line. It may show the status as {0}, the transport's error as {1} and the reply's text as {2}.
  std::string_view failure;
  Action onFailed;
  /// Runs `kRetryInterval` after a failure.
  Action retry;
  foundation::DelayOptions retryOptions;
};

/// Sends the form in its first step, and ends when the reply has been dealt with.
Routine Post(foundation::KovLog log, FormPost post);

}  // namespace gm_client
