// The world's tile groups: found through their index, walked in key order (the registry clears
// and dumps them that way), and after a clear neither the index nor the walk knows an old group.

#include "world/TileGroupTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/World.h"
#include "world/objects/ProceduralGroup.h"

namespace {

std::vector<int32_t> WalkedKeys(const orvessa::TileGroupTable& table) {
  std::vector<int32_t> keys;
  for (const auto& [key, group] : table) keys.push_back(key);
  return keys;
}

TEST(TileGroupTableTest, FindsEachGroupAndWalksThemInKeyOrder) {
  struct Case {
    const char* what;
    std::vector<int32_t> added;  // in this order, repeats included
    std::vector<int32_t> walked;
  };
  const Case cases[] = {
      {"one tile", {orvessa::World::TileKey(5, 5)}, {5005}},
      {"made out of order", {39039, 0, 20020, 1000}, {0, 1000, 20020, 39039}},
      {"a tile asked for twice", {7007, 3003, 7007}, {3003, 7007}},
      {"keys of tiles left of the map", {-1000, 2, -1}, {-1000, -1, 2}},
  };
  for (const Case& c : cases) {
    orvessa::TileGroupTable table;
    std::vector<const std::shared_ptr<orvessa::ProceduralGroup>*> slots;
    for (int32_t key : c.added) slots.push_back(table.FindOrAdd(key));
    EXPECT_EQ(WalkedKeys(table), c.walked) << c.what;
    for (size_t i = 0; i < c.added.size(); ++i) {
      // The same group whichever way it is reached, and later additions moved nothing.
      EXPECT_EQ(table.Find(c.added[i]), slots[i]) << c.what << " key " << c.added[i];
      ASSERT_NE(slots[i], nullptr);
      EXPECT_NE(*slots[i], nullptr);
    }
    EXPECT_EQ(table.Find(123456), nullptr) << c.what;
  }
}

TEST(TileGroupTableTest, AClearForgetsEveryGroupInTheIndexToo) {
  orvessa::TileGroupTable table;
  const std::shared_ptr<orvessa::ProceduralGroup> before = *table.FindOrAdd(5005);
  table.FindOrAdd(6006);
  table.Clear();
  EXPECT_EQ(table.Find(5005), nullptr);
  EXPECT_EQ(table.size(), 0u);
  // A group made again for the key is a new one, not the one held before the clear.
  EXPECT_NE(*table.FindOrAdd(5005), before);
  EXPECT_EQ(WalkedKeys(table), std::vector<int32_t>{5005});
}

}  // namespace
