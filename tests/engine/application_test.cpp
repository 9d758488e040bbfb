/*
 * Checks which addresses OpenUrl hands to the device's browser and that each refusal is logged.
 */
#include "engine/application.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ApplicationTest = test_support::EngineTest;

TEST_F(ApplicationTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* url : {"file:///etc/passwd", "https://example.org/a?b=$(c);d", "javascript:alert(1)", "--help", "",
                          "httpx://example.org", " https://example.org", "https://example.org/\n--flag",
                          "https://example.org/ --flag", "http://example.org"}) {
    Application::OpenUrl(url);
  }
  // The accepted addresses arrive unchanged, even with characters that a shell would interpret.
  // The other eight of the ten are refused, also for a leading space or an inner line break.
  EXPECT_THAT(_host.device.openedUrls, testing::ElementsAre("https://example.org/a?b=$(c);d", "http://example.org"));
  EXPECT_EQ(CountLogged("Not opening"), 8);
}

}  // namespace
}  // namespace engine
