#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preferences.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "support/engine_test.h"

namespace gm_client {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using virtual_host::Reply;

inline const Reply kAccepted{.text = R"({"ServerReturnCode":0})"};
inline const Reply kServerError{.status = 500};
inline const Reply kNoAnswer{.kind = Reply::Kind::Hang};

/// A handshake reply that is accepted, unless the members that replace its own spoil it.
inline Reply Welcome(const Json::Object& members = {}) {
  Json::Object reply{{"ServerReturnCode", 0}, {"playerId", 77}, {"gameSettings", R"({"trackProgress":true})"}};
  for (const Json::Member& member : members) {
    std::erase_if(reply, [&](const Json::Member& own) { return own.name == member.name; });
    if (!member.value.IsNull()) reply.push_back(member);
  }
  return {.text = Json(reply).Text()};
}

/// The client, with its loggers on, before a service that accepts everything. Every private value of a test contains
/// `kPrivate`, and a test fails if that reaches the log.
class ClientTest : public test_support::EngineTest {
 protected:
  static constexpr std::string_view kPrivate = "private";

  ClientTest() {
    _host.device.facts.uniqueId = "private-device";
    _host.http.Answer("", kAccepted);
    _host.http.Answer("/initialize", Welcome());
  }
  ~ClientTest() override { EXPECT_EQ(CountLogged(kPrivate), 0); }

  /// Adds the rest of the scene, ahead of the client's controller.
  virtual void BuildScene() {}

  /// Up to the first frame.
  void Launch() {
    TheEngine().Start({
        .onLoad = [] { foundation::KovLog::SetDebugModeOn(true); },
        .scenes = {[this] {
          BuildScene();
          Scene::Create("Client").Add<KovGmController>(_fields);
        }},
    });
  }

  void LaunchUntilReady() {
    Launch();
    ASSERT_TRUE(RunUntil(KovGmControllerBase::IsInitialized));
  }

  void SetOnline(bool isOnline) {
    _host.http.SetReachability(isOnline ? NetworkReachability::LocalAreaNetwork : NetworkReachability::NotReachable);
  }

  int CountSent(std::string_view path) const { return static_cast<int>(_host.http.Requests(path).size()); }

  /// The field's value in each request to that path so far.
  std::vector<std::string> Sent(std::string_view path, std::string_view field) const {
    std::vector<std::string> values;
    for (const auto& request : _host.http.Requests(path)) values.push_back(request.Field(field).value_or("(absent)"));
    return values;
  }

  /// How long it takes until the next request to that path; 100 if none comes.
  double SecondsUntilSent(std::string_view path) {
    const auto start = _host.clock.Monotonic();
    const int before = CountSent(path);
    static_cast<void>(RunUntil([&] { return CountSent(path) > before; }, 100));
    return std::chrono::duration<double>(_host.clock.Monotonic() - start).count();
  }

  static std::string StoredText(std::string_view key) { return Preferences::Get<std::string>(key); }

  KovGmController::Fields _fields{.hosts = {"service.test", "store.test"}, .gameId = 42, .secretKey = "private-key"};
};

/// A few frames, in seconds.
inline constexpr double kSlack = 0.15;

}  // namespace gm_client
