/*
 * Drives WorldObjectPool from C++ and from Lua to pin down how elements, monsters, cities and
 * creatures are handed out and taken back. The pools are static and are filled by the first spawn,
 * so each test begins with ResetStatics. An object goes back in two steps, first its own Release()
 * and then the pool's, and for elements PoolType selects the receiving pool. New objects show up
 * as a rise in ProceduralElememt::instanceMax, reuse as pointer equality with the object returned
 * last.
 */
#include "world/objects/WorldObjectPool.h"

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "marches/ProceduralMonster.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/ProceduralMonsterHolySpring.h"
#include "marches/ProceduralMonsterModel.h"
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

// The upcast is needed by the Case table below: a captureless lambda converts to the `spawn`
// function pointer only when its return type matches exactly, so one returning
// shared_ptr<ProceduralMonster> would not compile.
template <class T>
std::shared_ptr<ProceduralElememt> Elem(const std::shared_ptr<T>& object) {
  return object;
}
// A class derived from T passes too, as with any dynamic_cast to a base.
template <class T>
bool IsA(const ProceduralElememt& element) {
  return dynamic_cast<const T*>(&element) != nullptr;
}

class WorldObjectPoolTest : public testing_support::PlayerFixture {
 protected:
  WorldObjectPoolTest() {
    orvessa::app::RegisterSubsystems();
    // Gives lua_ the globals, such as WorldObjectPool and the monster classes, that the script
    // tests at the end call.
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    WorldObjectPool::ResetStatics();
  }
  // Runs while lua_ still exists, because members are destroyed after the destructor body.
  ~WorldObjectPoolTest() override { WorldObjectPool::ResetStatics(); }

  static void Spawn(PooledElements& into, int count) {
    for (int i = 0; i < count; ++i) into.push_back(WorldObjectPool::SpawnElememt(1000 * i, 0));
  }
  // Returns the objects in spawn order, so the earliest spawned lies deepest in its pool. clear()
  // then drops this vector's references, which destroys whatever the pool turned away unless the
  // test still holds it.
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
  // Every pool is made on first use; the monsters are elements too: 351 plain elements, 101
  // unit monsters and 21 each of holy-spring, boss and model monsters.
  constexpr int kMadeOnFirstUse = 351 + 101 + 21 + 21 + 21;
  const int before = ProceduralElememt::instanceMax;
  PooledElements out;
  // One spawn fills all the pools: 351 + 101 + 3 * 21 = 515 elements. It also leaves 350 plain
  // elements idle, which the next 350 spawns use up.
  Spawn(out, 1);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + kMadeOnFirstUse);
  Spawn(out, 350);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + kMadeOnFirstUse)
      << "all 351 come from the pool";
  Spawn(out, 1);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + kMadeOnFirstUse + 1)
      << "an empty pool makes a new one";

  // All 352 are offered, but two find the pool full and are destroyed. instanceMax does not fall
  // with them, so the expected count stays at before + 516 until the 351st spawn makes another.
  ReleaseAll(out);
  Spawn(out, 350);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + kMadeOnFirstUse + 1)
      << "350 of the 352 were kept";
  Spawn(out, 1);
  EXPECT_EQ(ProceduralElememt::instanceMax, before + kMadeOnFirstUse + 2);
}

TEST_F(WorldObjectPoolTest, EachMonsterPoolGivesItsClassWithItsPoolTypeAndTakesItBack) {
  struct Case {
    const char* name;
    std::shared_ptr<ProceduralElememt> (*spawn)();
    bool (*isOfClass)(const ProceduralElememt&);
    int32_t poolType;
    int size;
  };
  const Case cases[] = {
      {"SpawnMonster", [] { return Elem(WorldObjectPool::SpawnMonster()); },
       &IsA<orvessa::ProceduralMonster>, 2, 100},
      {"SpawnMonsterHolySpring", [] { return Elem(WorldObjectPool::SpawnMonsterHolySpring()); },
       &IsA<orvessa::ProceduralMonsterHolySpring>, 3, 20},
      {"SpawnMonsterBoss", [] { return Elem(WorldObjectPool::SpawnMonsterBoss()); },
       &IsA<orvessa::ProceduralMonsterBoss>, 4, 20},
      {"SpawnMonsterModel", [] { return Elem(WorldObjectPool::SpawnMonsterModel()); },
       &IsA<orvessa::ProceduralMonsterModel>, 6, 20},
  };
  // Done ahead of the loop so that the 515 elements of the first fill are already counted in each
  // `before`.
  WorldObjectPool::SpawnCreature();  // the pools are made
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = ProceduralElememt::instanceMax;
    PooledElements out;
    // `<=` takes size + 1 objects, for example 101 from the SpawnMonster pool, which empties it.
    for (int i = 0; i <= c.size; ++i) out.push_back(c.spawn());
    EXPECT_EQ(ProceduralElememt::instanceMax, before) << "size + 1 ready";
    out.push_back(c.spawn());
    EXPECT_EQ(ProceduralElememt::instanceMax, before + 1) << "an empty pool makes a new one";
    for (const auto& monster : out) {
      EXPECT_TRUE(c.isOfClass(*monster));
      EXPECT_EQ(monster->PoolType, c.poolType);
      EXPECT_FALSE(monster->IsReleased());
    }
    // ReleaseAll empties `out`, so the object is held here. The extra reference also keeps its
    // address from being reused by a newer object, which would make the comparison below
    // meaningless.
    const std::shared_ptr<ProceduralElememt> first = out.front();
    ReleaseAll(out);
    // For SpawnMonster, 102 objects were returned and the first 100 kept. The pool hands out the
    // latest return first, so the 100th spawn reaches `first` at the bottom.
    for (int i = 0; i < c.size; ++i) out.push_back(c.spawn());
    EXPECT_EQ(ProceduralElememt::instanceMax, before + 1) << "the pool kept its size";
    EXPECT_EQ(out.back(), first) << "the first one returned is the last one handed out";
    out.push_back(c.spawn());
    EXPECT_EQ(ProceduralElememt::instanceMax, before + 2);
  }
}

TEST_F(WorldObjectPoolTest, SpawnedObjectsAreLiveCarryTheirPoolTypeAndComeBackWhenReleased) {
  std::shared_ptr<ProceduralElememt> element = WorldObjectPool::SpawnElememt(359000, 179000);
  EXPECT_EQ(element->PoolType, 1);
  EXPECT_FALSE(element->IsReleased());
  EXPECT_EQ(element->Key(), orvessa::ProceduralBase::MakeKey(359000, 179000));
  PooledElements room;
  // After the first spawn 350 of the 351 are idle, which is already a full pool, and a return
  // would be dropped. A second spawn lowers that to 349.
  Spawn(room, 1);  // room for one returned element
  element->Release();
  EXPECT_TRUE(element->IsReleased());
  WorldObjectPool::Release(element);
  std::shared_ptr<ProceduralElememt> again = WorldObjectPool::SpawnElememt(0, 0);
  EXPECT_EQ(again, element);
  EXPECT_FALSE(again->IsReleased());

  std::shared_ptr<orvessa::ProceduralCity> city = WorldObjectPool::SpawnCity();
  // City and creature pools also start one above their size, so a second object is taken before
  // the first is returned.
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
  // Leaves 349 idle elements, so the refusals below come from the pool type and not from a full
  // pool.
  Spawn(room, 2);
  for (const int poolType : {0, 7, -1}) {
    SCOPED_TRACE(poolType);
    std::shared_ptr<ProceduralElememt> element = WorldObjectPool::SpawnElememt(0, 0);
    element->Release();
    element->PoolType = poolType;
    WorldObjectPool::Release(element);
    std::shared_ptr<ProceduralElememt> next = WorldObjectPool::SpawnElememt(0, 0);
    // Had the pool kept `element`, it would be the latest return and come out here. The test still
    // holds it, so equal addresses could not arise by reuse.
    EXPECT_NE(next, element);
    room.push_back(next);
  }
}

TEST_F(WorldObjectPoolTest, AnObjectFiledUnderAnotherClassesPoolTypeIsRefusedWithAnError) {
  // Type 5 is left out because it is the city's own pool.
  for (const int poolType : {1, 2, 3, 4, 6}) {
    SCOPED_TRACE(poolType);
    auto city = std::make_shared<orvessa::ProceduralCity>();
    city->PoolType = poolType;
    log_.Clear();
    WorldObjectPool::Release(city);
    // Stops the test when the log is empty, since Errors()[0] is read next.
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("not of that pool's class"), std::string::npos);
  }
  // A plain element under a monster pool's type is not taken back either.
  std::shared_ptr<ProceduralElememt> element = WorldObjectPool::SpawnElememt(0, 0);
  element->Release();
  element->PoolType = 2;
  log_.Clear();
  WorldObjectPool::Release(element);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

TEST_F(WorldObjectPoolTest, ScriptsSpawnEveryMonsterKindThroughTheClassTable) {
  // `keep` makes room for `m` to be returned. Comparing metatables with a fresh New() shows that
  // scripts see the monster's own class and not just an element. The last spawn runs only if that
  // holds, and must give `m` back.
  const auto seen = testing_support::RunChunk(lua_, R"(
    local seen = {}
    for _, kind in ipairs({{'SpawnMonster', ProceduralMonster},
                           {'SpawnMonsterHolySpring', ProceduralMonsterHolySpring},
                           {'SpawnMonsterBoss', ProceduralMonsterBoss},
                           {'SpawnMonsterModel', ProceduralMonsterModel}}) do
      local keep = WorldObjectPool[kind[1]]()
      local m = WorldObjectPool[kind[1]]()
      m:Release()
      WorldObjectPool.Release(m)
      seen[#seen + 1] = string.format('%s %d %s', kind[1],  m.PoolType,
          tostring(getmetatable(m) == getmetatable(kind[2].New()) and
                   WorldObjectPool[kind[1]]() == m))
    end
    return table.concat(seen, ', ')
  )");
  EXPECT_EQ(seen.at(0).AsString(),
            "SpawnMonster 2 true, SpawnMonsterHolySpring 3 true, SpawnMonsterBoss 4 true, "
            "SpawnMonsterModel 6 true");
}

TEST_F(WorldObjectPoolTest, ScriptsSpawnAndReleaseThroughTheClassTable) {
  // `PoolType` and `Key` are read after `e` went back, so both survive the release. The respawn
  // stands last in the list because it gives the same object the key of (0, 0).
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
