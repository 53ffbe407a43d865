#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "resources/cache/ClassObjectPool.h"
#include "support/LogCapture.h"

namespace {

struct RouteItem {
  int value = 0;
};

using Pool = orvessa::ClassObjectPool<RouteItem>;
constexpr const char* kTwiceError =
    " InvalidOperationException You are trying to pool a object twice\n";

TEST(ClassObjectPool, IsFilledToItsCapacityAndCapsWhatItKeeps) {
  struct Case {
    int capacity;
    int filled;
    int keptAfterTenReturns;  // ten extra objects come back on top of the filled ones
  };
  for (const Case& c : {Case{5, 5, 5}, Case{0, 0, 10}, Case{-3, 0, 10}}) {
    SCOPED_TRACE(c.capacity);
    Pool pool(c.capacity);
    EXPECT_EQ(pool.GetPoolCurrCount(), c.filled);
    int kept = c.filled;
    for (int i = 0; i < 10; ++i) {
      if (pool.Recycle(std::make_shared<RouteItem>())) ++kept;
    }
    EXPECT_EQ(kept, c.keptAfterTenReturns);
    EXPECT_EQ(pool.GetPoolCurrCount(), c.keptAfterTenReturns);
  }
}

TEST(ClassObjectPool, CountsWhatIsOutAndRefusesTheSixthReturnIntoAFullPool) {
  Pool pool(5);
  std::vector<std::shared_ptr<RouteItem>> out;
  out.reserve(6);
  for (int i = 0; i < 6; ++i) out.push_back(pool.Spawn(true));  // five pooled, one made
  std::set<RouteItem*> distinct;
  for (const auto& item : out) distinct.insert(item.get());
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:6 P:0");

  for (int i = 0; i < 5; ++i) EXPECT_TRUE(pool.Recycle(out[i]));
  EXPECT_FALSE(pool.Recycle(out[5]));
  // The refused object still counts as returned; the pool holds exactly the five.
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:0 P:5");
  // The last recycled comes out first.
  EXPECT_EQ(pool.Spawn(false), out[4]);
}

TEST(ClassObjectPool, APoolMadeWithOneAboveItsCapacityHandsThemAllOutAndKeepsOnlyItsCapacity) {
  Pool pool(5, 6);
  EXPECT_EQ(pool.GetPoolCurrCount(), 6);
  std::vector<std::shared_ptr<RouteItem>> out;
  out.reserve(6);
  for (int i = 0; i < 6; ++i) out.push_back(pool.Spawn(false));
  EXPECT_NE(out[5], nullptr) << "the sixth comes from the pool, not from creation";
  EXPECT_EQ(pool.Spawn(false), nullptr);
  int kept = 0;
  for (const auto& item : out) kept += pool.Recycle(item) ? 1 : 0;
  EXPECT_EQ(kept, 5);
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:0 P:5");
}

TEST(ClassObjectPool, AnEmptyPoolWithoutCreationGivesNothingAndChangesNothing) {
  Pool pool(0);
  EXPECT_EQ(pool.Spawn(false), nullptr);
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:0 P:0");
  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:0 P:0");
}

TEST(ClassObjectPool, AnObjectRecycledTwiceIsReportedAndKeptOnce) {
  testing_support::LogCapture log;
  Pool pool(0);
  const auto item = pool.Spawn(true);
  EXPECT_TRUE(pool.Recycle(item));
  EXPECT_FALSE(pool.Recycle(item));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{kTwiceError});
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:0 P:1");
  EXPECT_EQ(pool.Spawn(false), item);
  EXPECT_EQ(pool.Spawn(false), nullptr);
}

TEST(ClassObjectPool, ClearLiftsTheLimit) {
  Pool pool(5);
  pool.Spawn(true);
  pool.Clear();
  EXPECT_EQ(pool.GetInfo(), "RouteItem U:0 P:0");
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(pool.Recycle(std::make_shared<RouteItem>()));
  EXPECT_EQ(pool.GetPoolCurrCount(), 1000);
}

TEST(ClassObjectPool, EnumeratingTakesThePooledObjectsOutTopFirst) {
  Pool pool(0);
  std::vector<std::shared_ptr<RouteItem>> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(std::make_shared<RouteItem>());
    pool.Recycle(items.back());
  }
  std::vector<std::shared_ptr<RouteItem>> walked;
  for (const auto& item : pool) {
    walked.push_back(item);
    if (walked.size() == 2) break;  // a partial walk takes only what it reached
  }
  EXPECT_EQ(walked, (std::vector<std::shared_ptr<RouteItem>>{items[2], items[1]}));
  EXPECT_EQ(pool.GetPoolCurrCount(), 1);
  // Objects the walk took are no longer pooled, so they may come back.
  EXPECT_TRUE(pool.Recycle(items[2]));
  for (const auto& item : pool) walked.push_back(item);
  EXPECT_EQ(walked.size(), 4u);
  EXPECT_EQ(pool.GetPoolCurrCount(), 0);
}

}  // namespace
