#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/network/http_form.h"

namespace virtual_host {

/// What a scripted service does with one request: `{.text = "{}"}`, `{.status = 500}`, `{.kind = Reply::Kind::Hang}`.
struct Reply {
  enum class Kind {
    Whole,
    /// Never answers.
    Hang,
    /// Sends a body without end.
    Flood,
    /// Breaks the connection in mid-reply.
    BreakOff,
  };

  Kind kind = Kind::Whole;
  int status = 200;
  std::string text;
  std::chrono::milliseconds delay{};
};

struct ReceivedRequest {
  /// The value of the first field of that name.
  std::optional<std::string> Field(std::string_view name) const;

  /// Without the host: "/tracker/initialize".
  std::string path;
  std::vector<engine::HttpForm::Field> fields;
};

/// The replies of a service that a test plays, and its record of what it was sent. A request is picked by the end of
/// its path, "/initialize" for one; "" picks all, and the longest match wins. One without a script gets a 404.
/// Safe to use from any thread.
class ServiceScript {
 public:
  /// Answers every such request so, from now on.
  void Answer(const std::string& pathEnd, Reply reply);
  /// Answers the next such request so, ahead of the standing answer. Several queue up.
  void AnswerOnce(const std::string& pathEnd, Reply reply);

  /// Oldest first.
  std::vector<ReceivedRequest> Requests(std::string_view pathEnd = "") const;
  void ForgetRequests();

 protected:
  Reply Receive(const ReceivedRequest& request);

 private:
  struct Answers {
    std::deque<Reply> once;
    std::optional<Reply> standing;
  };

  mutable std::mutex _mutex;
  std::map<std::string, Answers> _answers;
  std::vector<ReceivedRequest> _requests;
};

}  // namespace virtual_host
