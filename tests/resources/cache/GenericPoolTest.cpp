#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resources/cache/GenericPool.h"
#include "support/LogCapture.h"

namespace {

using List = std::shared_ptr<std::vector<int>>;
using Pool = orvessa::GenericPool<List>;

// A pool of lists that counts what it makes and resets (a reset empties the list).
struct CountingPool {
  explicit CountingPool(int initial, int maxCount)
      : pool(
            initial,
            [this] {
              ++made;
              return std::make_shared<std::vector<int>>();
            },
            [this](const List& list) {
              ++resets;
              list->clear();
            },
            maxCount) {}
  int made = 0;
  int resets = 0;
  Pool pool;
};

TEST(GenericPool, MakesItsInitialItemsAtOnceAndHandsTheLastOut) {
  CountingPool counting(3, 0);
  EXPECT_EQ(counting.made, 3);
  EXPECT_EQ(counting.resets, 3);
  EXPECT_EQ(counting.pool.FreeCount(), 3);
  const List first = counting.pool.Get();
  const List second = counting.pool.Get();
  EXPECT_NE(first, second);
  EXPECT_EQ(counting.made, 3);
  EXPECT_EQ(counting.pool.UsedCount(), 2);
  counting.pool.Put(first);
  EXPECT_EQ(counting.pool.Get(), first);  // the last one put back
}

TEST(GenericPool, GetOnAnEmptyPoolMakesOneItemListedAsUsed) {
  int made = 0;
  Pool pool(0, [&made] {
    ++made;
    return std::make_shared<std::vector<int>>();
  });
  const List item = pool.Get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(pool.UsedItems(), std::vector<List>{item});
  pool.Put(item);
  EXPECT_EQ(pool.UsedCount(), 0);
  EXPECT_EQ(pool.FreeCount(), 1);
}

TEST(GenericPool, AFullPoolDropsTheSurplusButResetsEveryItemThatComesBack) {
  CountingPool counting(0, 2);
  std::vector<List> out;
  for (int i = 0; i < 3; ++i) {
    out.push_back(counting.pool.Get());
    out.back()->push_back(i);
  }
  for (const List& item : out) counting.pool.Put(item);
  EXPECT_EQ(counting.pool.FreeCount(), 2);
  EXPECT_EQ(counting.resets, 3);
  EXPECT_TRUE(out[2]->empty());  // the dropped one was reset too
  EXPECT_EQ(counting.pool.UsedCount(), 0);
  EXPECT_EQ(counting.pool.Get(), out[1]);
}

TEST(GenericPool, ReturnsOfForeignAndFreeItems) {
  testing_support::LogCapture log;
  CountingPool counting(0, 0);
  const List handed = counting.pool.Get();
  // An item the pool never handed out is kept like any other.
  const List foreign = std::make_shared<std::vector<int>>();
  counting.pool.Put(foreign);
  EXPECT_EQ(counting.pool.FreeCount(), 1);
  EXPECT_EQ(counting.pool.UsedItems(), std::vector<List>{handed});
  // A second return of a free item would hand one list to two users: refused.
  counting.pool.Put(foreign);
  EXPECT_EQ(counting.pool.FreeCount(), 1);
  EXPECT_EQ(counting.resets, 1);
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"GenericPool.Put: the item is in the pool already"});
  counting.pool.Put(handed);
  EXPECT_NE(counting.pool.Get(), counting.pool.Get());
}

TEST(GenericPool, ADestroyedPoolGivesAndTakesNothing) {
  testing_support::LogCapture log;
  CountingPool counting(2, 0);
  const List item = counting.pool.Get();
  counting.pool.Destroy();
  EXPECT_EQ(counting.pool.FreeCount(), 0);
  EXPECT_EQ(counting.pool.UsedCount(), 0);
  EXPECT_EQ(counting.pool.Get(), nullptr);
  counting.pool.Put(item);
  EXPECT_EQ(counting.pool.FreeCount(), 0);
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
