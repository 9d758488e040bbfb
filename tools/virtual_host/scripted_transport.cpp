/*
 * Answers HTTP requests from the script and not from a network. Start decides the outcome at once,
 * and wraps it in a DelayedResponse that holds it back until the clock reaches its arrival time.
 */
#include "virtual_host/scripted_transport.h"

#include <utility>

namespace virtual_host {
namespace {

using engine::HttpResponse;

class DelayedResponse final : public engine::HttpTransfer {
 public:
  DelayedResponse(const engine::Clock& clock, std::chrono::milliseconds delay, HttpResponse response)
      : _clock(clock), _arrival(clock.Monotonic() + delay), _response(std::move(response)) {}

  std::optional<HttpResponse> Poll() override {
    if (_clock.Monotonic() < _arrival) return std::nullopt;
    // Moved out, so the full response can be collected only once.
    return std::move(_response);
  }

 private:
  const engine::Clock& _clock;
  std::chrono::nanoseconds _arrival;
  HttpResponse _response;
};

std::string PathOf(std::string_view url) {
  const size_t start = url.find('/', std::string_view("https://").size());
  return start != std::string_view::npos ? std::string(url.substr(start)) : "/";
}

}  // namespace

std::unique_ptr<engine::HttpTransfer> ScriptedTransport::Start(const engine::HttpRequest& request) {
  const auto after = [this](std::chrono::milliseconds delay, HttpResponse response) {
    return std::make_unique<DelayedResponse>(_clock, delay, std::move(response));
  };
  // Comes before Receive, so an offline request is not recorded and uses up no one-time answer.
  if (_reachability == engine::NetworkReachability::NotReachable) return after({}, {.error = "There is no network"});

  const Reply reply = Receive({.path = PathOf(request.url), .fields = request.form.Fields()});
  // A delay equal to the timeout is already too late, and the failure arrives at the timeout, not
  // at the delay.
  if (reply.kind == Reply::Kind::Hang || reply.delay >= request.timeout) {
    return after(request.timeout, {.error = "The request timed out"});
  }
  if (reply.kind != Reply::Kind::Whole) return after(reply.delay, {.error = "No whole reply arrived"});
  return after(reply.delay, {.status = reply.status, .text = reply.text});
}

}  // namespace virtual_host
