/*
 * Checks the curl transport over real connections to a local HTTPS service with its own
 * certificates. Post starts one transfer and polls it to the end, and the tests compare the
 * response with what the service recorded. A failure shows as status 0, no text and an error
 * message, whereas an HTTP error keeps its status.
 */
#include "host/curl_transport.h"

#include <thread>

#include <gmock/gmock.h>

#include "host/network_interfaces.h"
#include "support/stand_in_service.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using test_support::StandInService;
using virtual_host::Reply;

HttpRequest To(const StandInService& service, std::chrono::milliseconds timeout = 20s) {
  return {.url = "https://" + service.Host() + "/tracker/report", .timeout = timeout};
}

HttpResponse Post(const HttpRequest& request, const std::string& caFile) {
  CurlTransport transport({.caFile = caFile});
  const auto transfer = transport.Start(request);
  // Has no limit of its own: the loop ends because the transfer reports a result, at the latest
  // when the request times out.
  for (;; std::this_thread::yield()) {
    if (auto response = transfer->Poll()) return *response;
  }
}

MATCHER_P(FailsWith, error, "") {
  *result_listener << "status " << arg.status << ", error " << arg.error;
  return arg.status == 0 && arg.text.empty() && arg.error.find(error) != std::string::npos;
}

TEST(CurlTransportTest, AFormArrivesFieldByFieldAndItsReplyComesBack) {
  StandInService service;
  service.Answer("/report", {.status = 503, .text = "busy"});
  // The field text holds a zero byte, so its length is given: 9 single bytes and 2 for the é. The
  // name "z" comes twice, once empty, and order and repeats must survive.
  HttpRequest request = To(service);
  // Long enough for libcurl to ask for a "100 Continue", if it may.
  request.form.Add("z", std::string("a&b=c +%\0é", 11)).Add("a", std::string(1'100'000, 'x')).Add("z", "");

  EXPECT_THAT(Post(request, service.CaFile()), testing::FieldsAre(503, "busy", ""));
  ASSERT_EQ(service.Requests().size(), 1U);
  EXPECT_EQ(service.Requests()[0].path, "/tracker/report");
  EXPECT_TRUE(service.Requests()[0].fields == request.form.Fields());
}

TEST(CurlTransportTest, NothingIsSentToAServiceThatCannotProveItself) {
  const StandInService sound;
  const StandInService misnamed({.subject = "DNS:other.test"});
  const StandInService expired({.hasExpired = true});

  // An empty or missing CA file must not switch the check off. Both fail just as a foreign CA
  // does.
  EXPECT_THAT(Post(To(sound), ""), FailsWith("certificate"));
  EXPECT_THAT(Post(To(sound), expired.CaFile()), FailsWith("certificate"));
  EXPECT_THAT(Post(To(sound), sound.CaFile() + ".missing"), FailsWith("certificate"));
  EXPECT_THAT(Post(To(misnamed), misnamed.CaFile()), FailsWith("subject name"));
  EXPECT_THAT(Post(To(expired), expired.CaFile()), FailsWith("expired"));
  EXPECT_THAT(Post({.url = "http://" + sound.Host()}, sound.CaFile()), FailsWith("\"http\" not supported"));
  // The refusal has to come before the form leaves, so no service may have seen a request.
  for (const StandInService* service : {&sound, &misnamed, &expired}) EXPECT_TRUE(service->Requests().empty());
}

TEST(CurlTransportTest, ARedirectIsNotFollowed) {
  StandInService service;
  service.Answer("/report", {.status = 307, .text = "https://" + service.Host() + "/elsewhere"});
  EXPECT_EQ(Post(To(service), service.CaFile()).status, 307);
  // Following a 307 would post the form a second time, even to the same host.
  EXPECT_EQ(service.Requests().size(), 1U);
}

TEST(CurlTransportTest, OnlyAWholeReplyInTimeHasAStatus) {
  StandInService service;
  const auto answeredWith = [&](const Reply& reply, std::chrono::milliseconds timeout = 20s) {
    service.Answer("", reply);
    return Post(To(service, timeout), service.CaFile());
  };
  // A reply of exactly the maximum size is still accepted.
  EXPECT_TRUE(answeredWith({.text = std::string(CurlTransport::kMaxReplyBytes, 'x')}).IsOk());
  EXPECT_THAT(answeredWith({.kind = Reply::Kind::Flood}), FailsWith("too long"));
  EXPECT_THAT(answeredWith({.kind = Reply::Kind::BreakOff}), FailsWith("remaining"));
  EXPECT_THAT(answeredWith({.kind = Reply::Kind::Hang}, 300ms), FailsWith("time"));
  service.Stop();
  EXPECT_THAT(answeredWith({}), FailsWith("connect"));
}

TEST(CurlTransportTest, AHangingRequestHoldsUpNeitherOthersNorTheQuit) {
  StandInService service;
  service.Answer("", {.text = "fine"});
  service.AnswerOnce("", {.kind = Reply::Kind::Hang});
  CurlTransport transport({.caFile = service.CaFile()});
  // The hanging reply is queued for one request only. The loop below waits until the service has
  // this request, otherwise Post could receive that reply instead.
  auto hanging = transport.Start(To(service));
  while (service.Requests().empty()) ASSERT_FALSE(hanging->Poll());
  EXPECT_EQ(Post(To(service), service.CaFile()).text, "fine");
  EXPECT_FALSE(hanging->Poll());

  const auto quitTime = steady_clock::now();
  // Dropping the transfer abandons the request. Waiting for its 20 s timeout would break the 2 s
  // limit.
  hanging.reset();
  EXPECT_LT(steady_clock::now() - quitTime, 2s);
}

TEST(CurlTransportTest, AServiceOnThisMachineNeedsNoNetwork) {
  // Upper case, the whole 127 range and bracketed IPv6 count as this machine, and a port does not
  // disturb the check.
  for (const char* name : {"localhost", "LOCALHOST", "127.0.0.1", "127.8.9.10", "[::1]"}) {
    EXPECT_TRUE(IsLoopback(name)) << name;
    EXPECT_EQ(CurlTransport({.serviceHost = std::string(name) + ":8443"}).Reachability(),
              NetworkReachability::LocalAreaNetwork);
  }
  // A name that merely begins with "127." or "localhost." is not a loopback address.
  for (const char* name : {"", "127.example.test", "localhost.test", "128.0.0.1"})
    EXPECT_FALSE(IsLoopback(name)) << name;
}

}  // namespace
}  // namespace host
