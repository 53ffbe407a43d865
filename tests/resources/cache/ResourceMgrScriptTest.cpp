/*
 * Drives the cache from Lua through the installed bindings and compares what scripts see with the
 * results expected in C++. Chunks store their results in globals, which C++ reads back, because
 * locals end with the chunk. Callbacks from queued loads set their globals in later frames, so the
 * tests step until those appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

class ResourceMgrScriptTest : public cache_test::ResourceMgrFixture {
 protected:
  ResourceMgrScriptTest() {
    packed_ = PackCacheBundles();
    // The bindings must be in the state before a chunk names ResourceMgr.
    orvessa::ScriptBindingList::Shared().InstallInto(Lua());
  }
  ~ResourceMgrScriptTest() override {
    // This runs before the base fixture resets the cache, so script references are dropped while
    // the objects behind them still have their cache. The collector is restarted first in case a
    // test left it stopped.
    if (Lua().IsOpen()) {
      testing_support::RunChunk(Lua(), "collectgarbage('restart')");
      orvessa::LuaModule::Instance()->ClearAllCache();
      orvessa::LuaModule::Instance()->GC();
    }
  }

  static lua::LuaState& Lua() { return LuaStateOf(*orvessa::LuaModule::Instance()); }
  static lua::Value Global(const std::string& name) { return Lua().GetGlobal(name); }

  bool packed_ = false;
};

TEST_F(ResourceMgrScriptTest, ScriptsLoadInstantiateAndReturnThroughTheCache) {
  ASSERT_TRUE(packed_);
  testing_support::RunChunk(Lua(), R"(
    local mgr = ResourceMgr.Instance
    text = mgr:LoadObj("data/t00.txt").Name
    cached = mgr:IsInCache("data/t00.txt")
    hero = mgr:InstantiateObj("prefabs/hero.prefab.json").Name
    mgr:LoadAsync("data/t01.txt", function(asset) queued = asset.Name end)
    mgr:GetStats(function(loads, records, clones) stats = loads .. "," .. records .. "," .. clones end)
    mgr:SetInstanceAsynNum(5)
    mgr:DestroyObj(nil)
    ResourceMgr.PrefabUnloadUnusedTime = -1
    period = ResourceMgr.PrefabUnloadUnusedTime
    mgr.EnableLoadRecorde = true
    recording = mgr.EnableLoadRecorde
    inited = mgr.IsInited
    local item = ResourceMgr.ResourceItem.New(nil, nil)
    itemName = item:Name()
    item:Release()
  )");
  EXPECT_EQ(Global("text").AsString(), "t00");
  EXPECT_TRUE(Global("cached").AsBool());
  EXPECT_EQ(Global("hero").AsString(), "hero(Clone)");
  // One load is queued, the text asset and the hero template are recorded, and no clone waits
  // because InstantiateObj works at once.
  EXPECT_EQ(Global("stats").AsString(), "1,2,0");
  // The period was set to -1 and reads back as 0, so the lower limit holds for scripts too.
  EXPECT_EQ(Global("period").AsNumber(), 0.0);
  EXPECT_TRUE(Global("recording").AsBool());
  EXPECT_FALSE(Global("inited").AsBool());
  EXPECT_EQ(Global("itemName").AsString(), "Null");
  EXPECT_TRUE(log_.Contains("ResourceMgr:Destroy !!! trying to destroy null object"));
  // The global stays nil until the callback runs, which makes it the sign that the queued load has
  // finished.
  ASSERT_TRUE(StepUntil([] { return !Global("queued").IsNil(); }));
  EXPECT_EQ(Global("queued").AsString(), "t01");
}

TEST_F(ResourceMgrScriptTest, InitAyncRunsOnTheCacheAndGivesItsRoutineHandle) {
  ASSERT_TRUE(packed_);
  testing_support::RunChunk(Lua(), "handle = ResourceMgr.Instance:InitAync()");
  // The script gets a positive number to identify the routine, which goes on running on the cache
  // after the chunk has ended.
  EXPECT_GT(Global("handle").AsInteger(), 0);
  ASSERT_TRUE(StepUntil([this] { return Cache().IsInited(); }));
  testing_support::RunChunk(Lua(), R"(
    full = ResourceMgr.Instance:FindPrefabFull("data/shared.txt")
  )");
  EXPECT_EQ(Global("full").GetKind(), lua::Value::Kind::String);
}

}  // namespace
