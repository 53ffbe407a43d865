#include "world/objects/WorldObjectPool.h"

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralCity.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"

namespace {

using orvessa::ProceduralElememt;
using orvessa::WorldObjectPool;
using PooledElements = std::vector<std::shared_ptr<ProceduralElememt>>;

class WorldObjectPoolTest : public testing_support::PlayerFixture {
 protected:
  WorldObjectPoolTest() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    WorldObjectPool::ResetStatics();
  }
  ~WorldObjectPoolTest() override { WorldObjectPool::ResetStatics(); }

  static void Spawn(PooledElements& into, int count) {
    for (int i = 0; i < count; ++i) into.push_back(WorldObjectPool::SpawnElememt(1000 * i, 0));
  }
  static void ReleaseAll(PooledElements& elements) {
    for (const auto& element : elements) {
      element->Release();
      WorldObjectPool::Release(element);
    }
    elements.clear();
  }

  lua::LuaState lua_;
};

TEST_F(WorldObjectPoolTest, TheElementPoolStartsWithOneAboveItsSizeAndKeepsOnlyItsSize) {
  const int before = ProceduralElememt::instanceMax;
  PooledElements out;
  Spawn(out, 1);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + 351) << "351 made on first use";
  Spawn(out, 350);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + 351) << "all 351 come from the pool";
  Spawn(out, 1);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + 352) << "an empty pool makes a new one";

  ReleaseAll(out);
  Spawn(out, 350);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + 352) << "350 of the 352 were kept";
  Spawn(out, 1);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + 353);
}

TEST_F(WorldObjectPoolTest, SpawnedObjectsAreLiveCarryTheirPoolTypeAndComeBackWhenReleased) {
  std::shared_ptr<ProceduralElememt> element = WorldObjectPool::SpawnElememt(359000, 179000);
  EXPECT_EQ(element->PoolType, 1);
  EXPECT_FALSE(element->IsReleased());
  EXPECT_EQ(element->Key(), orvessa::ProceduralBase::MakeKey(359000, 179000));
  PooledElements room;
  Spawn(room, 1);  // room for one returned element
  element->Release();
  EXPECT_TRUE(element->IsReleased());
  WorldObjectPool::Release(element);
  std::shared_ptr<ProceduralElememt> again = WorldObjectPool::SpawnElememt(0, 0);
  EXPECT_EQ(again, element);
  EXPECT_FALSE(again->IsReleased());

  std::shared_ptr<orvessa::ProceduralCity> city = WorldObjectPool::SpawnCity();
  std::shared_ptr<orvessa::ProceduralCity> roomForCity = WorldObjectPool::SpawnCity();
  EXPECT_EQ(city->PoolType, 5);
  city->Release();
  WorldObjectPool::Release(city);
  EXPECT_EQ(WorldObjectPool::SpawnCity(), city);

  std::shared_ptr<orvessa::ProceduralCreature> creature = WorldObjectPool::SpawnCreature();
  std::shared_ptr<orvessa::ProceduralCreature> roomForCreature = WorldObjectPool::SpawnCreature();
  creature->Release();
  WorldObjectPool::ReleaseCreature(creature);
  EXPECT_EQ(WorldObjectPool::SpawnCreature(), creature);
  EXPECT_FALSE(creature->IsReleased());
}

TEST_F(WorldObjectPoolTest, ObjectsOfPoolTypesWithoutAPoolHereAreNotTakenBack) {
  PooledElements room;
  Spawn(room, 2);
  for (const int poolType : {0, 2, 3, 4, 6, 7, -1}) {
    SCOPED_TRACE(poolType);
    std::shared_ptr<ProceduralElememt> element = WorldObjectPool::SpawnElememt(0, 0);
    element->Release();
    element->PoolType = poolType;
    WorldObjectPool::Release(element);
    std::shared_ptr<ProceduralElememt> next = WorldObjectPool::SpawnElememt(0, 0);
    EXPECT_NE(next, element);
    room.push_back(next);
  }
}

TEST_F(WorldObjectPoolTest, AnObjectFiledUnderAnotherClassesPoolTypeIsRefusedWithAnError) {
  auto city = std::make_shared<orvessa::ProceduralCity>();
  city->PoolType = 1;
  log_.Clear();
  WorldObjectPool::Release(city);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("not of that pool's class"), std::string::npos);
}

TEST_F(WorldObjectPoolTest, ScriptsSpawnAndReleaseThroughTheClassTable) {
  const auto seen = testing_support::RunChunk(lua_, R"(
    local e = WorldObjectPool.SpawnElememt(359000, 179000)
    local c = WorldObjectPool.SpawnCity()
    local k = WorldObjectPool.SpawnCreature()
    local keep = WorldObjectPool.SpawnElememt(0, 0)
    e:Release()
    WorldObjectPool.Release(e)
    k:Release()
    WorldObjectPool.ReleaseCreature(k)
    return e.PoolType, e.Key, c.PoolType, tostring(k):match('^ProceduralCreature') ~= nil,
           WorldObjectPool.SpawnElememt(0, 0) == e
  )");
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].AsInteger(), 1);
  EXPECT_EQ(seen[1].AsInteger(), orvessa::ProceduralBase::MakeKey(359000, 179000));
  EXPECT_EQ(seen[2].AsInteger(), 5);
  EXPECT_TRUE(seen[3].AsBool());
  EXPECT_TRUE(seen[4].AsBool());
}

}  // namespace
