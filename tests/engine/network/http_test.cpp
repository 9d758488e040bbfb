/*
 * Posts requests to the virtual host, whose replies are set up by path, and checks when and how
 * they reach the caller: through a polled call, a routine that awaits it, or a completion tied to
 * a scope. The tests run the frames themselves, so an arrival can be pinned to one frame.
 */
#include "engine/network/http.h"

#include <stdexcept>

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using virtual_host::Reply;

using HttpTest = test_support::EngineTest;

HttpRequest To(const std::string& path, std::chrono::seconds timeout = 10s) {
  return {.url = "https://service.test/tracker" + path, .timeout = timeout};
}

Routine PostTwice(std::vector<int>* statuses) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const HttpCall call = Http::Post(To("/report"));
    co_await call;
    statuses->push_back(call.Response().status);
  }
}

TEST(HttpFormTest, FieldsKeepTheirOrderAndCannotForgeOthers) {
  HttpForm form;
  form.Add("z", "a&admin=1 +%é").Add("a b", -5).Add("z", "").Add("Az09", "-._~");
  // The é becomes its two UTF-8 bytes, a repeated name stays twice, and an empty value keeps its
  // equals sign.
  EXPECT_EQ(form.Encoded(), "z=a%26admin%3D1%20%2B%25%C3%A9&a%20b=-5&z=&Az09=-._~");
}

TEST_F(HttpTest, ARoutineGoesOnInTheFrameInWhichItsReplyArrives) {
  _host.http.Answer("", {.status = 418});
  _host.http.Answer("/report", {.delay = 1s});
  // The single answer is used up before the standing one. The first reply comes in frame 1, the
  // second post leaves in that frame, and its delay of 1 s, 60 frames, brings the 200 in frame 61.
  _host.http.AnswerOnce("/report", {.status = 500});
  std::vector<int> statuses;
  StartRoutine(EngineLifetime(), PostTwice(&statuses));
  EXPECT_THAT(statuses, ElementsAre());
  RunFrames(60);
  EXPECT_THAT(statuses, ElementsAre(500));
  RunFrames();
  EXPECT_THAT(statuses, ElementsAre(500, 200));
}

TEST_F(HttpTest, TimeoutsPassInRealTimeAndNoneIsEndless) {
  // Scaled time stands still from here, so a timeout that still passes is counted in real time.
  Time::SetScale(0);
  _host.http.Answer("", {.kind = Reply::Kind::Hang});
  const HttpCall limited = Http::Post(To("/a", 5s));
  const HttpCall unlimited = Http::Post(To("/b", 0s));
  RunSeconds(4.9);
  EXPECT_FALSE(limited.IsDone());
  RunSeconds(0.2);
  EXPECT_EQ(limited.Response().status, 0);
  EXPECT_NE(limited.Response().error, "");
  EXPECT_FALSE(unlimited.IsDone());
  // A timeout of 0 s outlasts the 5 s one but still ends.
  EXPECT_TRUE(RunUntil([&] { return unlimited.IsDone(); }, 25));
}

TEST_F(HttpTest, CompletionsAreDroppedWithTheirOwnerAndMayPostOrFail) {
  Scope lasting;
  Scope doomed;
  std::vector<std::string> calls;
  const auto note = [&](const char* name) { return [&calls, name](const HttpResponse&) { calls.emplace_back(name); }; };
  // This completion renews the scope of /2 before that one's turn, so "doomed" is never noted. Its
  // own post is answered a frame later, and its exception counts as one fault without holding up
  // /3.
  Http::Post(To("/1"), {lasting, [&](const HttpResponse&) {
                          doomed.Renew();
                          Http::Post(To("/4"), {lasting, note("posted meanwhile")});
                          throw std::runtime_error("broken");
                        }});
  Http::Post(To("/2"), {doomed, note("doomed")});
  Http::Post(To("/3"), {lasting, note("lasting")});

  RunFrames();
  EXPECT_THAT(calls, ElementsAre("lasting"));
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("lasting", "posted meanwhile"));
  EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace engine
