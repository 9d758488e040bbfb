/*
 * Switches the host's reachability and checks which notices the connection controller sends, and
 * when it runs actions that wait for a connection. Listeners note the events as text, and
 * NotesAfter sets a network, lets a second pass and hands over the notes gathered since the last
 * time.
 */
#include "foundation/device/internet_connection_controller.h"

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Connection = InternetConnectionController;

class InternetConnectionTest : public test_support::EngineTest {
 protected:
  InternetConnectionTest() {
    Connection::ConnectionSourceChanged().Add(_owner,
                                              [this](bool had) { _notes.push_back(fmt::format("source {}", had)); });
    Connection::StatusChanged().Add(_owner, [this](bool has) { _notes.push_back(fmt::format("status {}", has)); });
  }

  void NoteWhenConnected(const char* what) {
    Connection::DoAfterConnectionAvailable({_owner, [this, what] { _notes.emplace_back(what); }});
  }

  std::vector<std::string> NotesAfter(NetworkReachability reachability) {
    _host.http.SetReachability(reachability);
    RunSeconds(1);
    return std::exchange(_notes, {});
  }

  Scope _owner;
  std::vector<std::string> _notes;
};

TEST_F(InternetConnectionTest, StartedOnlineItKnowsAtOnce) {
  Connection::Initialize();
  Connection::Initialize();
  NoteWhenConnected("now");
  EXPECT_THAT(_notes, ElementsAre("source false", "status true", "now"));
  // The second Initialize must not start another routine.
  EXPECT_EQ(TheEngine().TakeCensus().routines, 1);
}

TEST_F(InternetConnectionTest, FollowsTheNetworkWithinARealSecondAndRunsWaitingActionsOnce) {
  using enum NetworkReachability;
  // With game time stopped, the changes are still noticed, so the watch runs on real time.
  Time::SetScale(0);
  _host.http.SetReachability(NotReachable);
  Connection::Initialize();
  NoteWhenConnected("first");
  NoteWhenConnected("second");
  EXPECT_THAT(NotesAfter(NotReachable), IsEmpty());
  EXPECT_THAT(NotesAfter(LocalAreaNetwork), ElementsAre("source false", "status true", "first", "second"));
  // The flag of a source change tells whether there was a connection before it. From local network
  // to carrier that is true, and the status stays as it was.
  EXPECT_THAT(NotesAfter(CarrierDataNetwork), ElementsAre("source true"));
  EXPECT_THAT(NotesAfter(NotReachable), ElementsAre("source true", "status false"));
  // The waiting actions ran at the first connection and are not repeated.
  EXPECT_THAT(NotesAfter(LocalAreaNetwork), ElementsAre("source false", "status true"));
}

}  // namespace
}  // namespace foundation
