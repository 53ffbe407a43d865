// The march manager over the real asset cache: synchronous asset loads from packed bundles and
// parked march roots that go back through the cache.

#include <string>

#include <gtest/gtest.h>

#include "marches/TroopsMgr.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::TroopsMgr;

// The cache fixture's bundles (text assets "data/t00.txt" ..., the pooled template
// "prefabs/pooled.prefab.json") and a march manager whose second child is the unit root.
class TroopsMgrAssetsTest : public cache_test::ResourceMgrFixture {
 protected:
  TroopsMgrAssetsTest() {
    TroopsMgr::ResetStatics();
    packed_ = PackCacheBundles();
    engine::SceneObject* root = engine::SceneObject::Create("Marches");
    engine::SceneObject::Create("Zero")->GetTransform()->SetParent(root->GetTransform(), false);
    engine::SceneObject::Create("UnitRoot")->GetTransform()->SetParent(root->GetTransform(), false);
    manager_ = root->AddComponent<TroopsMgr>();
    lua_.SetGlobal("manager", lua::Value(manager_));
  }
  ~TroopsMgrAssetsTest() override { TroopsMgr::ResetStatics(); }

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_};
  TroopsMgr* manager_ = nullptr;
  bool packed_ = false;
};

TEST_F(TroopsMgrAssetsTest, LoadResObjectGivesTheBundlesAssetOrNoneWithTheReason) {
  ASSERT_TRUE(packed_);
  const std::string path = TextPath(3);
  EXPECT_EQ(TextOf(manager_->LoadResObject(path)), path);
  EXPECT_TRUE(log_.Errors().empty());
  // Scripts reach it on the manager.
  EXPECT_TRUE(
      testing_support::RunChunk(lua_, "return manager:LoadResObject('" + path + "') ~= nil")[0]
          .AsBool());

  struct Case {
    const char* path;
    const char* line;  // the error line it gives, "" for none
    bool refused;      // refused by the path guard, before any loader
  } const cases[] = {
      {"", "", false},
      {"data/none.txt", "Not found res:data/none.txt.\n", false},
      {"../streaming/data/t03.txt", "TroopsMgr.LoadResObject: refused the path", true},
      {"/data/t03.txt", "TroopsMgr.LoadResObject: refused the path", true},
      {"data\\t03.txt", "TroopsMgr.LoadResObject: refused the path", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    EXPECT_EQ(manager_->LoadResObject(c.path), nullptr);
    if (c.line[0] == '\0') {
      EXPECT_TRUE(log_.Errors().empty());
      continue;
    }
    EXPECT_EQ(log_.CountContaining(c.line), 1);
    if (c.refused) {
      EXPECT_EQ(log_.Errors().size(), 1u) << "a refused path reaches no loader";
    }
  }
}

TEST_F(TroopsMgrAssetsTest, AParkedRootGoesThroughTheAssetCacheSoAPooledOneIsKept) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* pooled = Cache().InstantiateObj("prefabs/pooled.prefab.json");
  ASSERT_NE(pooled, nullptr);
  ASSERT_NE(pooled->GetComponent<orvessa::PrefabPoolItem>(), nullptr);
  engine::Ref<engine::SceneObject> plain(engine::SceneObject::Create("Plain"));
  engine::Ref<engine::SceneObject> kept(pooled);
  ASSERT_TRUE(manager_->RecycleWaitDestroyTroopObj(pooled));
  ASSERT_TRUE(manager_->RecycleWaitDestroyTroopObj(plain.Get()));
  manager_->DestroyWaitDestroyTroopObj();
  manager_->DestroyWaitDestroyTroopObj();
  Step();
  EXPECT_TRUE(kept) << "back in its template pool, not destroyed";
  EXPECT_FALSE(plain);
  // The pool hands the same instance out again.
  EXPECT_EQ(Cache().InstantiateObj("prefabs/pooled.prefab.json"), pooled);
  // Nothing parked: nothing to destroy, and no line about it.
  manager_->DestroyWaitDestroyTroopObj();
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
