/*
 * Checks Event and Callback where lifetimes and changes cross a running call: handlers that remove
 * themselves or others, raise the event again, throw, or destroy their owner or the event. Each
 * handler is tied to an owner or a scope, and stops being called when that ends. Listener writes
 * down what it hears, so one string shows which handlers ran and in what order. Two tests also
 * count allocations, after a first round that lets storage be set up.
 */
#include "engine/core/event.h"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/callback.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using EventTest = test_support::EngineTest;

struct Listener : Owner {
  void Hear(int value) { heard += std::to_string(value); }
  // Takes no argument, yet can be added to an Event<int>, which then drops the value.
  void Nod() { heard += "."; }

  std::string heard;
};

TEST_F(EventTest, MethodsAreRemovedOneSubscriptionAtATime) {
  Event<int> event;
  Listener listener;
  event.Add(&listener, &Listener::Hear);
  event.Add(&listener, &Listener::Nod);
  event.Add(&listener, &Listener::Hear);
  event.Invoke(1);
  // The latest matching subscription goes first: the second call gives "2." and not ".2". Removing
  // once more than was added has no effect.
  event.Remove(&listener, &Listener::Hear);
  event.Invoke(2);
  event.Remove(&listener, &Listener::Hear);
  event.Remove(&listener, &Listener::Hear);
  event.Invoke(3);
  EXPECT_EQ(listener.heard, "1.12..");
}

TEST_F(EventTest, ChangesDuringACallWaitForTheNextOne) {
  Event<int> event;
  Listener removed;
  Listener added;
  event.AddOnce(EngineLifetime(), [&] {
    event.Remove(&removed, &Listener::Hear);
    event.Add(&added, &Listener::Hear);
  });
  event.Add(&removed, &Listener::Hear);
  event.Invoke(1);
  event.Invoke(2);
  // The removed handler still hears the call in which it was removed, and the added one hears only
  // the next.
  EXPECT_EQ(removed.heard, "1");
  EXPECT_EQ(added.heard, "2");
}

TEST_F(EventTest, HandlersThatLeaveDuringCallsAgainAndAgainTakeNoNewMemory) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  Event<> event;
  Listener stays;
  Listener leaves;
  // Reserved in advance so that the text's own growth cannot count as an allocation.
  stays.heard.reserve(16);
  event.Add(&stays, &Listener::Nod);
  event.Add(&leaves, [&] { event.RemoveAll(&leaves); });
  // This first round is left out of the count, since the event may need memory for it.
  event.Invoke();
  size_t allocations = 0;
  for (int round = 0; round < 3; ++round) {
    event.Add(&leaves, [&] { event.RemoveAll(&leaves); });
    const size_t before = test_support::AllocationCount();
    event.Invoke();
    allocations += test_support::AllocationCount() - before;
    EXPECT_EQ(event.Count(), 1);
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(stays.heard, "....");
}

TEST_F(EventTest, AOneShotHandlerRunsOnceEvenIfItRaisesTheEventAgain) {
  Event<> event;
  int calls = 0;
  event.AddOnce(EngineLifetime(), [&] {
    ++calls;
    // The handler has to be unsubscribed before it runs, or this would call it again without end.
    event.Invoke();
  });
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventTest, OwnersAndTheEventItselfMayDieBeforeOrDuringACall) {
  auto event = std::make_unique<Event<int>>();
  auto diesBefore = std::make_unique<Listener>();
  auto diesDuring = std::make_unique<Listener>();
  Listener survivor;
  event->Add(diesBefore.get(), &Listener::Hear);
  event->Add(diesDuring.get(), [&] {
    // The lambda destroys its own owner and then still reads a capture to reach the event, so a
    // running handler has to outlive its subscription.
    diesDuring.reset();
    event.reset();
  });
  event->Add(diesDuring.get(), &Listener::Hear);
  event->Add(&survivor, &Listener::Hear);
  diesBefore.reset();
  // Four were added, and the one whose owner died is already gone.
  EXPECT_EQ(TheEngine().TakeCensus().subscriptions, 3U);

  event->Invoke(7);
  // The call under way goes on to the survivor even though the event is destroyed, but skips the
  // second handler of the dead owner.
  EXPECT_EQ(survivor.heard, "7");
  EXPECT_EQ(TheEngine().TakeCensus().subscriptions, 0U);
}

TEST_F(EventTest, AHandlerThatThrowsEndsOnlyItself) {
  Event<int> event;
  Listener listener;
  event.Add(&listener, [] { throw std::runtime_error("broken"); });
  event.Add(&listener, &Listener::Hear);
  event.Invoke(1);
  EXPECT_EQ(listener.heard, "1");
  // The exception does not leave Invoke: it is logged and counted as one fault, and the next
  // handler runs.
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_EQ(CountLogged("broken"), 1);
}

TEST_F(EventTest, ACallbackDoesNothingOnceItsOwnerIsGone) {
  auto listener = std::make_unique<Listener>();
  const Callback<int> method{listener.get(), &Listener::Hear};
  method(4);
  EXPECT_EQ(listener->heard, "4");
  listener.reset();
  method(5);

  Scope life;
  int calls = 0;
  const Action action{life, [&] { ++calls; }};
  action();
  // Renewing a scope ends what was tied to it before, so the action no longer runs although the
  // scope itself lives on.
  life.Renew();
  action();
  EXPECT_EQ(calls, 1);
}

TEST_F(EventTest, AnEmptyFunctionMakesAnEmptyCallback) {
  // The emptiness must carry over, or a caller that tests the action would go on to call an empty
  // function, which throws.
  EXPECT_FALSE(Action(EngineLifetime(), std::function<void()>()));
  EXPECT_TRUE(Action(EngineLifetime(), std::function<void()>([] {})));
}

TEST_F(EventTest, HandlersAndCallbacksMadeAgainAndAgainTakeNoNewMemory) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  Event<> event;
  Listener listener;
  const auto makeAndDrop = [&] {
    // Larger than a function object keeps in place.
    const Action action{&listener, [&listener, padding = std::array<double, 6>{}] {
                          // The padding is zero and adds nothing to the dot. Reading it gives the
                          // lambda a use for its size.
                          listener.heard += static_cast<char>('.' + static_cast<int>(padding[0]));
                        }};
    event.Add(&listener, action);
    event.Invoke();
    event.RemoveAll(&listener);
  };
  makeAndDrop();
  const size_t before = test_support::AllocationCount();
  for (int round = 0; round < 3; ++round) makeAndDrop();
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_EQ(listener.heard, "....");
}

TEST_F(EventTest, ACallbackMayOverwriteItselfInMidCall) {
  std::string heard;
  Action action;
  action = {EngineLifetime(), [&, word = std::string("first ")] {
              action = {EngineLifetime(), [&] { heard += "second"; }};
              // The captured word is read after the action was replaced, so the old function has
              // to stay alive until it returns.
              heard += word;
            }};
  action();
  action();
  EXPECT_EQ(heard, "first second");
}

}  // namespace
}  // namespace engine
