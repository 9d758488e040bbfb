/*
 * Keeps sent requests in a list that CompleteRequests polls once a frame. A finished one leaves
 * the list, and its completion then runs under Guarded.
 */
#include "engine/network/http.h"

#include <utility>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/platform.h"

namespace engine {
namespace {

struct OpenRequest {
  std::unique_ptr<HttpTransfer> transfer;
  // Shared with the HttpCall, so the response outlives this entry and either side may go first.
  std::shared_ptr<std::optional<HttpResponse>> response;
  Callback<const HttpResponse&> onDone;
};

struct State {
  std::vector<OpenRequest> requests;
};

}  // namespace

HttpCall Http::Post(HttpRequest request, Callback<const HttpResponse&> onDone) {
  if (request.timeout.count() <= 0) request.timeout = HttpRequest::kDefaultTimeout;
  HttpCall call;
  ClassState<State>().requests.push_back({CurrentPlatform().http.Start(request), call._response, std::move(onDone)});
  return call;
}

NetworkReachability Http::Reachability() { return CurrentPlatform().http.Reachability(); }

void Http::CompleteRequests() {
  std::vector<OpenRequest>& requests = ClassState<State>().requests;
  // Taken out before anyone is told, since a completion may post again.
  std::vector<OpenRequest> completed;
  for (OpenRequest& request : requests) {
    *request.response = request.transfer->Poll();
    // The exchange leaves an entry without a transfer, which is how the erasure below knows it.
    // All responses are stored before the first completion runs.
    if (*request.response) completed.push_back(std::exchange(request, {}));
  }
  std::erase_if(requests, [](const OpenRequest& request) { return request.transfer == nullptr; });

  for (const OpenRequest& request : completed) {
    Guarded("a request's completion", [&] { request.onDone(request.response->value()); });
  }
}

}  // namespace engine
