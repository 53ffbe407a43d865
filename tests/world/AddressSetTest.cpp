/*
 * Runs AddressSet side by side with a std::set given the same random insertions and removals,
 * comparing each return value and size, then membership over the whole pool. The cases vary the
 * spacing of the addresses, the pool size and the length of the run. A second test covers null and
 * the empty set.
 */
#include "world/AddressSet.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using orvessa::AddressSet;

// Addresses of a block of objects, `stride` bytes apart (aligned objects share low bits).
std::vector<const void*> Addresses(const std::vector<char>& block, std::size_t stride) {
  // The pointers lead into the caller's block, so it must outlive them. 65536 bytes at stride 4096
  // give 16 addresses, exactly the pool of that case.
  std::vector<const void*> addresses;
  for (std::size_t at = 0; at < block.size(); at += stride) addresses.push_back(&block[at]);
  return addresses;
}

TEST(AddressSetTest, AddsAndRemovesAsASetWhateverTheOrderAndTheSpacing) {
  const std::vector<char> block(std::size_t{64} * 1024);
  struct Case {
    const char* name;
    std::size_t stride;
    // Operations, each an add or a removal of a random address among the first `pool`.
    std::size_t pool;
    int operations;
  };
  const std::vector<Case> cases = {
      {"a few close together", 8, 12, 400},
      {"many, page aligned", 4096, 16, 400},
      {"many more than the first table", 16, 3000, 20000},
      {"a queue's churn over a small set", 512, 40, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<const void*> addresses = Addresses(block, c.stride);
    ASSERT_GE(addresses.size(), c.pool);
    // The seed is fixed, so a failing sequence comes up again on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, c.pool - 1);
    AddressSet set;
    std::set<const void*> model;
    for (int i = 0; i < c.operations; ++i) {
      const void* address = addresses[pick(random)];
      if (random() % 2 == 0) {
        // Both sides answer whether the call changed the set, so a repeated insert or the removal
        // of an absent address must give false.
        ASSERT_EQ(set.Insert(address), model.insert(address).second);
      } else {
        ASSERT_EQ(set.Erase(address), model.erase(address) == 1);
      }
      ASSERT_EQ(set.Size(), model.size());
    }
    for (std::size_t k = 0; k < c.pool; ++k) {
      EXPECT_EQ(set.Contains(addresses[k]), model.count(addresses[k]) == 1);
    }
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    for (std::size_t k = 0; k < c.pool; ++k) EXPECT_FALSE(set.Contains(addresses[k]));
    EXPECT_TRUE(set.Insert(addresses[0])) << "a cleared set takes members again";
  }
}

TEST(AddressSetTest, NullIsNeverAMemberAndAnEmptySetAnswersAtOnce) {
  AddressSet set;
  const int object = 0;
  EXPECT_FALSE(set.Contains(&object));
  EXPECT_FALSE(set.Erase(&object));
  EXPECT_FALSE(set.Insert(nullptr));
  EXPECT_FALSE(set.Contains(nullptr));
  EXPECT_FALSE(set.Erase(nullptr));
  EXPECT_EQ(set.Size(), 0u);
}

}  // namespace
