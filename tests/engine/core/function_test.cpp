/*
 * Checks that Function owns one callable, whether it is kept in place or on the heap, and hands it
 * on by moving. Counted, captured by the callables, tells how many of them are alive, which would
 * reveal a leak or a double destruction.
 */
#include "engine/core/function.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "support/allocations.h"

namespace engine {
namespace {

/// Counts how many of its copies are alive.
struct Counted {
  explicit Counted(int& count) : alive(&count) { ++count; }
  Counted(const Counted& other) : alive(other.alive) { ++*alive; }
  // A moved-from object still counts until it is destroyed, so a move that forgot to end its
  // source would leave the count too high.
  Counted(Counted&& other) noexcept : alive(other.alive) { ++*alive; }
  Counted& operator=(const Counted&) = delete;
  Counted& operator=(Counted&&) = delete;
  ~Counted() { --*alive; }

  int* alive;
};

TEST(FunctionTest, SmallAndLargeCallablesMoveAndEndOnce) {
  int alive = 0;
  {
    int calls = 0;
    Function<int(int)> small = [&calls, counted = Counted(alive)](int add) mutable { return calls += add; };
    Function<int(int)> large = [&calls, counted = Counted(alive), padding = std::array<double, 8>{}](int add) {
      return calls += add + static_cast<int>(padding[0]);
    };
    // Two are left, one in each function: the temporaries made on the way in have ended.
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(small(2), 2);
    EXPECT_EQ(large(3), 5);

    Function<int(int)> moved = std::move(small);
    EXPECT_FALSE(small);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved(1), 6);
    // Assigning has to end the small callable first held here, which leaves one alive. Both add to
    // the same total, hence 6 + 4 = 10 below.
    moved = std::move(large);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(moved(4), 10);
    moved = nullptr;
    EXPECT_EQ(alive, 0);
  }
  EXPECT_EQ(alive, 0);
}

TEST(FunctionTest, AnEmptyFunctionOrNullPointerMakesAnEmptyOne) {
  // Wrapped as an ordinary callable, an empty std::function would look filled and throw when
  // called.
  EXPECT_FALSE(Function<void()>(std::function<void()>()));
  EXPECT_FALSE(Function<void()>(static_cast<void (*)()>(nullptr)));
  EXPECT_TRUE(Function<void()>([] {}));
}

TEST(FunctionTest, ALambdaOfAFewPointersTakesNoMemory) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  auto shared = std::make_shared<int>(1);
  int sum = 0;
  const size_t before = test_support::AllocationCount();
  // The captures take the room of about five pointers. The sum is 1 plus a use count of 2, the
  // local pointer and the captured one, so moving the function left no extra copy.
  Function<void()> add = [&sum, shared, weak = std::weak_ptr<int>(shared)] { sum += *shared + weak.use_count(); };
  Function<void()> moved = std::move(add);
  moved();
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace engine
