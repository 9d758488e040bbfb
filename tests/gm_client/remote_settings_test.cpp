/*
 * Covers how delivered settings become typed remote values and what a variable holds when a value
 * does not convert. The looping tests restart the engine for each input, declare their variables,
 * deliver a JSON text and then compare. The last test declares no variables and reads objects and
 * arrays straight from KovGm::RemoteSettings().
 */
#include "support/remote_settings.h"

#include "gm_client/remote/kov_gm_remote_settings.h"
#include "gm_client/remote/remote_variable.h"
#include "support/engine_test.h"

namespace gm_client {
namespace {

using test_support::DeliverRemoteSettings;
using testing::ElementsAre;

using RemoteValueTest = test_support::EngineTest;

TEST_F(RemoteValueTest, TakesAValueAndItsTextAlike) {
  for (const char* settings : {R"({"i":25,"f":0.5,"b":true,"s":7})", R"({"i":25.0,"f":5e-1,"b":"TRUE","s":"7"})",
                               R"({"i":"25","f":"0.5","b":" true ","s":"7"})"}) {
    SCOPED_TRACE(settings);
    Restart();
    RemoteInt count("i", 20);
    const RemoteFloat share("f", 1);
    const RemoteBool flag("b", false);
    int updates = 0;
    count.ValueUpdated().Add(EngineLifetime(), [&] { ++updates; });
    EXPECT_EQ(count.Value(), 20);

    DeliverRemoteSettings(settings);
    // Declared after the delivery on purpose: a late variable must still find the value and count
    // as updated.
    const RemoteString declaredLate("s", "none");

    EXPECT_EQ(count.Value(), 25);
    EXPECT_EQ(count.Default(), 20);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(share.ConvertToString(), "0.5");
    EXPECT_EQ(flag.ConvertToString(), "True");
    EXPECT_EQ(declaredLate.Value(), "7");
    EXPECT_TRUE(declaredLate.IsUpdated());
  }
}

TEST_F(RemoteValueTest, KeepsWhatItHoldsWhenTheDeliveredValueDoesNotParse) {
  // 1e300 is a valid JSON number, yet it fits neither an int nor a float.
  for (const char* value : {R"("18O")", R"("NaN")", R"("Infinity")", R"("inf")", "1e300", R"("")", "null", "[1]"}) {
    SCOPED_TRACE(value);
    Restart();
    _log.clear();
    foundation::KovLog::SetDebugModeOn(true);
    const RemoteInt count("key", 20);
    const RemoteFloat timeout("key", 180);
    const RemoteBool flag("key", true);

    DeliverRemoteSettings(fmt::format(R"({{"key":{}}})", value));

    EXPECT_EQ(count.Value(), 20);
    EXPECT_EQ(timeout.Value(), 180);
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(timeout.IsUpdated());
    // The three variables share one key and each logs its own failure, hence 3.
    EXPECT_EQ(CountLogged("Key: 'key'"), 3);
  }
}

TEST_F(RemoteValueTest, ObjectsAndListsFallBackWhenTheValueIsOfAnotherKind) {
  DeliverRemoteSettings(R"({"object":{"a":1},"list":[1,"2","x"],"words":["x"],"text":"{}"})");
  const KovGmRemoteSettings& settings = KovGm::RemoteSettings();

  EXPECT_EQ(settings.GetObject("object").Text(), R"({"a":1})");
  EXPECT_EQ(settings.GetObject("text", {{"b", 2}}).Text(), R"({"b":2})");
  // Elements convert one by one: "2" becomes 2 and "x" is dropped. The fallback {9} steps in only
  // when nothing is left, as for "words", or when the value is no list.
  EXPECT_THAT(settings.GetArray<int>("list"), ElementsAre(1, 2));
  EXPECT_THAT(settings.GetArray<int>("words", {9}), ElementsAre(9));
  EXPECT_THAT(settings.GetArray<int>("text", {9}), ElementsAre(9));
}

}  // namespace
}  // namespace gm_client
