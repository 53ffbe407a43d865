/*
 * Runs Lua scripts against the bound pools and checks what they return: a capped pool of tables, a
 * pool driven by script functions, a registry of values by id, and the component pool. Each script
 * packs its findings into one return list, which the C++ side checks by zero-based position. The
 * registry, its id counter and the component pool are static, so the fixture resets them on both
 * sides of a test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/CObjectPool.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/ObjectPool.h"

namespace orvessa_testing {
namespace {

// The pools as the scripts use them, through the real bindings.
class PoolsScriptTest : public ScriptFixture {
 protected:
  PoolsScriptTest() { ResetPools(); }
  void TearDown() override {
    ResetPools();  // the registry holds script values: they go before the leak check
    ScriptFixture::TearDown();
  }
  static void ResetPools() {
    orvessa::CObjectPool::Objects.clear();
    // The id test relies on this start value: its first created object must get 100.
    orvessa::CObjectPool::ObjectIdGenerator = 100;
    orvessa::ObjectPool::Clear();
  }
};

// With a limit of 2, the third Spawn(false) gives nil. Returning the same table twice, returning a
// number, and returning a table when two are already idle are all refused with false.
TEST_F(PoolsScriptTest, ATablePoolIsFilledCappedAndRefusesWhatItCannotKeep) {
  const auto results = Run(R"(
    local pool = ClassObjectPool.New(2)
    local a, b = pool:Spawn(false), pool:Spawn(false)
    local none = pool:Spawn(false)
    local okA, twice, notTable = pool:Recycle(a), pool:Recycle(a), pool:Recycle(5)
    local okB, full = pool:Recycle(b), pool:Recycle({})
    local info = pool:GetInfo()
    local items = pool:GetEnumerator()
    return type(a), a ~= b, none == nil, okA, twice, notTable, okB, full, info, #items,
           items[1] == b, pool:GetPoolCurrCount(), type(pool:Spawn(true))
  )");
  ASSERT_EQ(results.size(), 13u);
  EXPECT_EQ(results[0].AsString(), "table");
  for (int i : {1, 2, 3, 6, 10}) EXPECT_TRUE(results[i].AsBool()) << "result " << i;
  for (int i : {4, 5, 7}) EXPECT_FALSE(results[i].AsBool()) << "result " << i;
  // The refused foreign table still counted as a return, as any refused return does.
  EXPECT_EQ(results[8].AsString(), "LuaTable U:-1 P:2");
  // Two tables are idle and b, the last one returned, is listed first. GetPoolCurrCount still
  // gives 0 here, so it must not be read as the idle count.
  EXPECT_EQ(results[9].AsInteger(), 2);
  EXPECT_EQ(results[11].AsInteger(), 0);
  EXPECT_EQ(results[12].AsString(), "table");
  EXPECT_TRUE(log_.Contains("You are trying to pool a object twice"));
}

// The next Get gives b although {} was put last, so the third table was not kept. The reset
// function has cleared the dirty mark on a by then, and the second pool shows that the reset
// function may be left out and that items need not be tables.
TEST_F(PoolsScriptTest, AValuePoolMakesAndResetsThroughScriptFunctions) {
  const auto results = Run(R"(
    local made, resets = 0, 0
    local pool = GenericPool.New(1, function() made = made + 1 return {n = made} end,
                                 function(item) resets = resets + 1 item.dirty = nil end, 2)
    local a, b = pool:Get(), pool:Get()
    a.dirty = true
    pool:Put(a) pool:Put(b) pool:Put({})
    local again = pool:Get()
    local plain = GenericPool.New(0, function() return 'made' end)
    return made, resets, again == b, a.dirty, plain:Get()
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsInteger(), 4);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(results[3].IsNil());
  EXPECT_EQ(results[4].AsString(), "made");
}

TEST_F(PoolsScriptTest, TheIdRegistryKeepsScriptValues) {
  const auto results = Run(R"(
    local made, id = CObjectPool.CreateObject()
    CObjectPool.SetObject(500, 'x')
    local listed = CObjectPool.Objects[id] == made
    CObjectPool.RemoveObject(id)
    return id, listed, CObjectPool.Objects[500], CObjectPool.Objects[id] == nil,
           CObjectPool.GetObjectId()
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 100);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "x");
  EXPECT_TRUE(results[3].AsBool());
  // Storing under the caller's own id 500 does not move the generator, which goes from 100 to 101.
  EXPECT_EQ(results[4].AsInteger(), 101);
}

// Both script names work on one pool: the copy returned through ObjectPool comes back from
// ObjectPoolExtensions, and the idle count goes from 1 to 0. Positions and rotations are passed as
// plain tables.
TEST_F(PoolsScriptTest, ComponentTemplatesArePooledFromScripts) {
  auto* prefab = engine::SceneObject::Create("Arrow")->AddComponent<orvessa::KBehaviour>();
  state_.SetGlobal("prefab", lua::Value(static_cast<engine::Object*>(prefab)));
  const auto results = Run(R"(
    ObjectPool.CreatePool(prefab)
    local copy = ObjectPool.Spawn(prefab, {x = 1, y = 2, z = 3})
    ObjectPool.Recycle(copy)
    local idle = ObjectPool.Count(prefab)
    local again = ObjectPoolExtensions.Spawn(prefab, {x = 0, y = 0, z = 0}, {x = 0, y = 0, z = 0, w = 1})
    return idle, again == copy, ObjectPoolExtensions.Count(prefab), ObjectPool.instance ~= nil
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_TRUE(results[3].AsBool());
}

}  // namespace
}  // namespace orvessa_testing
