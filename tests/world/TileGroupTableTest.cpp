// The world's tile groups: found through their index, walked in key order (the registry clears
// and dumps them that way), and after a clear neither the index nor the walk knows an old group.

#include "world/TileGroupTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/World.h"
#include "world/objects/ProceduralGroup.h"

namespace {

// The keys of the tiles in columns firstX to lastX (either way round), rows 0 to rows - 1.
std::vector<int32_t> Keys(int32_t firstX, int32_t lastX, int32_t rows) {
  std::vector<int32_t> keys;
  const int32_t step = firstX <= lastX ? 1 : -1;
  for (int32_t x = firstX;; x += step) {
    for (int32_t z = 0; z < rows; ++z) keys.push_back(orvessa::World::TileKey(x, z));
    if (x == lastX) return keys;
  }
}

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
      // Neighbouring tiles differ only in their low digits; a whole map outgrows the index's
      // first room several times.
      {"a row of neighbours", Keys(0, 0, 40), Keys(0, 0, 40)},
      {"a whole 40 by 40 map, last column first", Keys(39, 0, 40), Keys(0, 39, 40)},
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
      EXPECT_EQ(table.FindGroup(c.added[i]), slots[i]->get()) << c.what << " key " << c.added[i];
    }
    EXPECT_EQ(table.FindGroup(123456), nullptr) << c.what;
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
  EXPECT_EQ(table.FindGroup(5005), table.Find(5005)->get());
  EXPECT_EQ(table.FindGroup(6006), nullptr);
  EXPECT_EQ(WalkedKeys(table), std::vector<int32_t>{5005});
}

}  // namespace
