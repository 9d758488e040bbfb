/*
 * Writes lines through KovLog at several levels and compares the text and severity that the
 * fixture collects in _log. The tests that expect output switch the static debug mode on first.
 */
#include "foundation/core/kov_log.h"

#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using KovLogTest = test_support::EngineTest;

void WriteAtEveryLevel(const KovLog& log) {
  log.Debug("d");
  log.Info("i", "Op");
  log.Warning("w");
  log.Error("e");
}

TEST_F(KovLogTest, IsSilentUntilSwitchedOn) {
  WriteAtEveryLevel(KovLog("Hub", DebugLevels::None));
  EXPECT_TRUE(_log.empty());
}

TEST_F(KovLogTest, ComposesLinesAndMapsTheirSeverity) {
  KovLog::SetDebugModeOn(true);
  WriteAtEveryLevel(KovLog("Hub", DebugLevels::Debug));
  const KovLog nameless("", DebugLevels::Error);
  // Special gets through a logger set to Error and arrives as an error, while None writes nothing.
  nameless.ShowLog("x", DebugLevels::Special, "P");
  nameless.ShowLog("x", DebugLevels::None);
  // Debug lines arrive as warnings with a prefix. The name carries its own trailing space, which
  // is why a line without an operation shows one before the colon.
  EXPECT_THAT(_log, ElementsAre(FieldsAre(LogLevel::Warning, "[DEBUG] [Hub] : d"),
                                FieldsAre(LogLevel::Info, "[Hub] [Op]: i"), FieldsAre(LogLevel::Warning, "[Hub] : w"),
                                FieldsAre(LogLevel::Error, "[Hub] : e"), FieldsAre(LogLevel::Error, "[P]: x")));
}

TEST_F(KovLogTest, DropsLinesBelowItsLevel) {
  KovLog::SetDebugModeOn(true);
  WriteAtEveryLevel(KovLog("Hub", DebugLevels::Warning));
  EXPECT_THAT(_log, ElementsAre(FieldsAre(LogLevel::Warning, "[Hub] : w"), FieldsAre(LogLevel::Error, "[Hub] : e")));
}

TEST_F(KovLogTest, KeepsANameGivenLaterAfterItsTextIsGoneAndSoDoItsCopies) {
  KovLog::SetDebugModeOn(true);
  KovLog log("Hub", DebugLevels::Debug);
  // The formatted string is gone after this statement, so the logger must hold its own text. The
  // copy keeps this name when the original gets a new one.
  log.SetComponentName(fmt::format("{}Reporting", "KovGmSession"));
  const KovLog copy = log;
  log.SetComponentName("Outbox");
  copy.Error("e");
  log.Error("e");
  EXPECT_EQ(copy.ComponentName(), "[KovGmSessionReporting] ");
  EXPECT_THAT(_log, ElementsAre(FieldsAre(LogLevel::Error, "[KovGmSessionReporting] : e"),
                                FieldsAre(LogLevel::Error, "[Outbox] : e")));
}

}  // namespace
}  // namespace foundation
