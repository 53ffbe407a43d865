/*
 * Drives the prefab pool, the clone helper and the asset container from Lua and checks the values
 * the scripts return. Templates come through the PrefabTemplateSource::Load hook, which the
 * fixture points at a single detached object known as build/tower. The hook and the pool's groups
 * are static, so they are set up in the constructor and dropped in TearDown before the base
 * fixture closes the script state.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using orvessa::PrefabPool;
using orvessa::PrefabTemplateSource;

// The pool as the scripts use it, through the real bindings.
class PrefabPoolScriptTest : public ScriptFixture {
 protected:
  PrefabPoolScriptTest() {
    PrefabPool::ResetStatics();
    template_ = SceneObject::CreateDetached("Tower");
    // The clones carry this name, and it decides which group they go back to, so it has to match
    // the path the hook answers to.
    template_->AddComponent<orvessa::PrefabPoolItem>()->_poolName = "build/tower";
    PrefabTemplateSource::Load = [this](const std::string& path) -> SceneObject* {
      return path == "build/tower" ? template_.Get() : nullptr;
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it must not stay set after the fixture is gone.
    PrefabTemplateSource::Load = nullptr;
    PrefabPool::ResetStatics();  // groups the scripts held go before the leak check
    ScriptFixture::TearDown();
  }

  engine::Ref<SceneObject> template_;
};

// Disabling the tower also returns the flag nested in it, hence two idle objects in two groups.
// The group then hands out the same tower and takes it back, leaving a stack of 1, and Clear on
// the flag's group reports the 1 object it held. Asking TrySpawn for an unknown name gives nil and
// logs no error.
TEST_F(PrefabPoolScriptTest, ScriptsSpawnReturnNestAndCountThroughThePool) {
  const auto results = Run(R"(
    PrefabPool.CleanPoolTime = 5
    local tower = PrefabPool.Spawn('build/tower')
    local item = tower:GetComponent('PrefabPoolItem')
    local flag = PrefabPool.NewEmptyObj('fx/flag')
    PrefabPool.SetParent(flag.Transform, tower.Transform)
    item:Disable()
    local idle = PrefabPool.GetPoolCount()
    local lines = PrefabPool.GetPoolGroupCount()
    local group = PrefabPool.GetGroup('build/tower')
    local again = group:Spawn('build/tower')
    group:UnSpawn(again, 'build/tower', item)
    local noGroup = PrefabPool.TrySpawn('nothing')
    local cleared = PrefabPool.GetGroup('fx/flag'):Clear()
    return item._poolName, idle, #lines, lines[1], lines[2], again == tower,
           PrefabPool.GetStackCount('build/tower'), noGroup == nil, cleared,
           PrefabPool.CleanPoolTime, PrefabPool.CacheRoot ~= nil
  )");
  ASSERT_EQ(results.size(), 11u);
  EXPECT_EQ(results[0].AsString(), "build/tower");
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_EQ(results[3].AsString(), "1 build/tower");
  EXPECT_EQ(results[4].AsString(), "1 fx/flag");
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsInteger(), 1);
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_EQ(results[8].AsInteger(), 1);
  EXPECT_EQ(results[9].AsInteger(), 5);
  EXPECT_TRUE(results[10].AsBool());
  EXPECT_TRUE(log_.Errors().empty());
}

// The first return is refused because cacheRoot is unset, so the clone stays out. Once the root is
// set the return is accepted, and the next CloneElement for the same cell gives that clone back.
// The clone keeps the plain name Cell, without a "(Clone)" ending.
TEST_F(PrefabPoolScriptTest, ScriptsKeepClonesInAHelperOfTheirOwn) {
  const auto results = Run(R"(
    local grid = SceneObject.New('Grid')
    local helper = ClonePoolHelper.New(grid)
    local cell = SceneObject.New('Cell')
    local clone = helper:CloneElement(cell, grid.Transform)
    helper:RetrunElement(clone)  -- no root yet: refused
    local idle = SceneObject.New('Idle')
    idle:SetActive(false)
    helper.cacheRoot = idle.Transform
    helper:RetrunElement(clone)
    return clone.Name, helper:CloneElement(cell, grid.Transform) == clone,
           helper.cacheRoot == idle.Transform
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), "Cell");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(log_.Contains("Not found cache root transform!"));
}

// A new container holds no assets, which the script sees as nil, and bSeted reads back the value
// the script wrote.
TEST_F(PrefabPoolScriptTest, ScriptsReadAndSetTheHeldAssetsOfAContainer) {
  const auto results = Run(R"(
    local icon = SceneObject.New('Icon')
    local container = AssetContainer.New(icon)
    local before = container.materiall == nil and container.image == nil
    container.bSeted = true
    return before, container.bSeted, container.font == nil, container.texture == nil
  )");
  ASSERT_EQ(results.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(results[i].AsBool()) << "result " << i;
}

}  // namespace
}  // namespace orvessa_testing
