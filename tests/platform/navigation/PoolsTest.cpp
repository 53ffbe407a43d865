/*
 * Checks that the list pool and the object pool hand released items out again instead of making
 * new ones. Reuse is proved by address: a test notes where an item's storage lies, releases it,
 * claims again and compares. Spares are shared by the whole pool class, so the counts hold only
 * while no other test uses the same element type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/navigation/ListPool.h"
#include "platform/navigation/ObjectPool.h"

namespace {

// Each test takes its own element type, so that the class-wide spares start empty.
template <int Tag>
struct Element {
  int value = 0;
};

TEST(ListPoolTest, AReleasedListIsClaimedAgainWithItsRoomAndEmpty) {
  using Pool = navigation::ListPool<Element<1>>;
  std::vector<Element<1>> list = Pool::Claim(10);
  EXPECT_TRUE(list.empty());
  EXPECT_GE(list.capacity(), 10U);
  list.resize(7);
  // Moving a vector hands over its buffer, so this address stays valid through the release and
  // identifies the list when it is claimed again.
  const Element<1>* storage = list.data();
  Pool::Release(std::move(list));
  EXPECT_EQ(Pool::SpareCount(), 1U);

  std::vector<Element<1>> again = Pool::Claim(5);
  EXPECT_EQ(again.data(), storage);
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(Pool::SpareCount(), 0U);
}

TEST(ListPoolTest, ClaimTakesTheSmallestSpareThatFitsElseTheBiggest) {
  using Pool = navigation::ListPool<Element<2>>;
  std::vector<Element<2>> small = Pool::Claim(8);
  std::vector<Element<2>> large = Pool::Claim(100);
  std::vector<Element<2>> middle = Pool::Claim(40);
  const Element<2>* smallStorage = small.data();
  const Element<2>* largeStorage = large.data();
  const Element<2>* middleStorage = middle.data();
  Pool::Release(std::move(large));
  Pool::Release(std::move(small));
  Pool::Release(std::move(middle));

  // 30 fits in 40 and in 100: the 40 one.
  std::vector<Element<2>> a = Pool::Claim(30);
  EXPECT_EQ(a.data(), middleStorage);
  // 200 fits in neither left: the biggest, grown.
  std::vector<Element<2>> b = Pool::Claim(200);
  // The spares left are 8 and 100. The 100 one is taken and grown, which leaves a single spare,
  // and the claim of 1 below shows it is the small one.
  EXPECT_NE(b.data(), smallStorage);
  EXPECT_GE(b.capacity(), 200U);
  EXPECT_EQ(Pool::SpareCount(), 1U);
  std::vector<Element<2>> c = Pool::Claim(1);
  EXPECT_EQ(c.data(), smallStorage);
  EXPECT_NE(c.data(), largeStorage);
}

struct Pooled {
  std::vector<int> items;
  int entered = 0;
  // Called by the pool on release. The counter shows that it ran once for a release and claim
  // together, and not at all for a new object.
  void OnEnterPool() {
    items.clear();
    ++entered;
  }
};

TEST(ObjectPoolTest, ReleaseEmptiesTheObjectAndClaimGivesItBack) {
  using Pool = navigation::ObjectPool<Pooled>;
  std::unique_ptr<Pooled> first = Pool::Claim();
  first->items = {1, 2, 3};
  Pooled* address = first.get();
  Pool::Release(std::move(first));
  // Releasing null adds no spare: the count below is still 1.
  Pool::Release(nullptr);
  EXPECT_EQ(Pool::SpareCount(), 1U);

  std::unique_ptr<Pooled> again = Pool::Claim();
  EXPECT_EQ(again.get(), address);
  EXPECT_TRUE(again->items.empty());
  EXPECT_EQ(again->entered, 1);
  // With no spare left a new one is made.
  std::unique_ptr<Pooled> fresh = Pool::Claim();
  // The first object is still held, so a different address really means a second object.
  EXPECT_NE(fresh.get(), address);
  EXPECT_EQ(fresh->entered, 0);
}

}  // namespace
