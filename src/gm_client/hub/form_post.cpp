/*
 * Sends one form to the tracker and, by the rule given in isAccepted, either hands the reply to
 * onAccepted or logs it, schedules the retry and calls onFailed.
 */
#include "gm_client/hub/form_post.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/network/http.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {

bool HasOkStatus(const HttpResponse& response) { return response.IsOk(); }

bool HasOkReturnCode(const HttpResponse& response) {
  Json reply;
  return response.IsOk() && GetServerResult(response.text, reply);
}

Routine Post(foundation::KovLog log, FormPost post) {
  const HttpCall call = Http::Post({
      .url = KovGm::KovGmTrackerUrl() + std::string(post.path),
      .form = std::move(post.form),
      .timeout = post.timeout,
  });
  co_await call;

  const HttpResponse& response = call.Response();
  if (post.isAccepted(response)) co_return post.onAccepted(response);

  // The pattern is known only at run time, and an index above 2 in it would throw.
  log.Error(fmt::format(fmt::runtime(post.failure), response.status, response.error, response.text));
  // The retry is scheduled before onFailed runs; without one the request is not repeated.
  if (post.retry) {
    foundation::CoroutineController::DoAfterGivenTime(FormPost::kRetryInterval, std::move(post.retry),
                                                      post.retryOptions);
  }
  post.onFailed();
}

}  // namespace gm_client
