/*
 * Matches requests to scripted replies by the end of their path, and records each request it
 * receives. One mutex guards both the answers and the record, so a test may script and inspect
 * while requests come in.
 */
#include "virtual_host/service_script.h"

#include <algorithm>
#include <utility>

namespace virtual_host {

std::optional<std::string> ReceivedRequest::Field(std::string_view name) const {
  const auto field = std::ranges::find(fields, name, &engine::HttpForm::Field::first);
  return field != fields.end() ? std::optional(field->second) : std::nullopt;
}

void ServiceScript::Answer(const std::string& pathEnd, Reply reply) {
  const std::scoped_lock lock(_mutex);
  _answers[pathEnd].standing = std::move(reply);
}

void ServiceScript::AnswerOnce(const std::string& pathEnd, Reply reply) {
  const std::scoped_lock lock(_mutex);
  _answers[pathEnd].once.push_back(std::move(reply));
}

std::vector<ReceivedRequest> ServiceScript::Requests(std::string_view pathEnd) const {
  const std::scoped_lock lock(_mutex);
  std::vector<ReceivedRequest> requests = _requests;
  std::erase_if(requests, [pathEnd](const ReceivedRequest& request) { return !request.path.ends_with(pathEnd); });
  return requests;
}

void ServiceScript::ForgetRequests() {
  const std::scoped_lock lock(_mutex);
  _requests.clear();
}

Reply ServiceScript::Receive(const ReceivedRequest& request) {
  const std::scoped_lock lock(_mutex);
  _requests.push_back(request);
  // Tries the whole path first, then ever shorter ends, so the longest match is found first. The
  // `<=` admits the empty end, which is how "" picks all.
  for (size_t start = 0; start <= request.path.size(); ++start) {
    const auto entry = _answers.find(request.path.substr(start));
    if (entry == _answers.end()) continue;
    auto& [once, standing] = entry->second;
    if (!once.empty()) {
      Reply reply = std::move(once.front());
      once.pop_front();
      return reply;
    }
    // An entry whose one-time replies are used up and that has no standing one falls through to a
    // shorter match.
    if (standing) return *standing;
  }
  return {.status = 404};
}

}  // namespace virtual_host
