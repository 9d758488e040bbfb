/*
 * Checks that ReadyGate queues actions while closed, runs them in order when opened and copes with
 * empty, failing or abandoned ones.
 */
#include "foundation/core/ready_gate.h"

#include "support/engine_test.h"

namespace foundation {
namespace {

class ReadyGateTest : public test_support::EngineTest {
 protected:
  Action Note(char letter, Lifetime owner = EngineLifetime()) {
    return {owner, [this, letter] { _notes += letter; }};
  }

  ReadyGate _gate;
  std::string _notes;
};

TEST_F(ReadyGateTest, RunsWaitingActionsOnceInCallOrderAndLaterOnesAtOnce) {
  Scope gone;
  _gate.Do(Note('a'));
  _gate.Do(Note('x', gone));
  _gate.Do({});
  _gate.Do({EngineLifetime(), [] { throw std::runtime_error("broken"); }});
  _gate.Do(Note('b'));
  // Ends the lifetime that x was tied to, so it is skipped at the opening.
  gone.Renew();
  EXPECT_EQ(_notes, "");

  _gate.Open();
  _gate.Do(Note('c'));
  _gate.Open();
  EXPECT_EQ(_notes, "abc");
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(ReadyGateTest, ClosingDuringTheOpeningKeepsTheRestWaiting) {
  _gate.Do({EngineLifetime(), [this] { _gate.Close(); }});
  _gate.Do(Note('a'));
  _gate.Open();
  _gate.Do(Note('b'));
  EXPECT_EQ(_notes, "");
  // The closing action has run and left the queue, else it would shut the gate again before a.
  _gate.Open();
  EXPECT_EQ(_notes, "ab");
}

}  // namespace
}  // namespace foundation
