/*
 * Checks that classes derived from ClassReadyGate hold back actions until their own gate opens,
 * each class apart from the other and closed again after an engine restart.
 */
#include "foundation/core/class_ready_gate.h"

#include "support/engine_test.h"

namespace foundation {
namespace {

// Brings the opening and closing calls into reach of the test.
struct Door : ClassReadyGate<Door> {
  using ClassReadyGate::CloseGate;
  using ClassReadyGate::OpenGate;
};

struct Lamp : ClassReadyGate<Lamp> {};

class ClassReadyGateTest : public test_support::EngineTest {
 protected:
  Action Note(char letter) {
    return {EngineLifetime(), [this, letter] { _notes += letter; }};
  }

  std::string _notes;
};

TEST_F(ClassReadyGateTest, EachClassWaitsForItsOwnOpeningAndEveryEngineStartsClosed) {
  Door::DoAfterInitialized(Note('a'));
  // Lamp is not opened, so an x in the notes would mean that Door's opening had leaked.
  Lamp::DoAfterInitialized(Note('x'));
  Door::OpenGate();
  EXPECT_EQ(_notes, "a");

  Door::CloseGate();
  Door::DoAfterInitialized(Note('b'));
  EXPECT_EQ(_notes, "a");
  Door::OpenGate();
  EXPECT_EQ(_notes, "ab");

  Restart();
  Door::DoAfterInitialized(Note('c'));
  EXPECT_EQ(_notes, "ab");
  Door::OpenGate();
  EXPECT_EQ(_notes, "abc");
}

}  // namespace
}  // namespace foundation
