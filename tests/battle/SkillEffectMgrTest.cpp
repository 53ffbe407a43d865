#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillEffectMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace orvessa {

// The registry is one object for the process: each test starts and ends with it empty, and
// may give it a template to make effects from.
struct SkillEffectMgrAccess {
  static void Reset(const std::string& templatePath = "") {
    SkillEffectMgr::Instance()->m_skiiEffectDict.clear();
    SkillEffectMgr::Instance()->templatePath_ = templatePath;
  }
};

}  // namespace orvessa

namespace {

using engine::SceneObject;
using orvessa::SkillEffectMgr;
using orvessa::SkillEffectMgrAccess;

constexpr const char* kEffectTemplate = "prefabs/hero.prefab.json";

class SkillEffectMgrTest : public cache_test::ResourceMgrFixture {
 protected:
  SkillEffectMgrTest() {
    packed_ = PackCacheBundles();
    SkillEffectMgrAccess::Reset(kEffectTemplate);
    owner_ = SceneObject::Create("Owner");
    owner_->GetTransform()->SetLocalScale(engine::Vector3{2.0f, 2.0f, 2.0f});
  }
  ~SkillEffectMgrTest() override { SkillEffectMgrAccess::Reset(); }

  static SkillEffectMgr& Registry() { return *SkillEffectMgr::Instance(); }
  engine::Transform* Owner() const { return owner_->GetTransform(); }

  bool packed_ = false;
  SceneObject* owner_ = nullptr;
};

// An effect hangs under its owner at scale one as "skill_<id>"; a second effect for the same
// id, even one asked for before the first arrived, goes back and the first stays.
TEST_F(SkillEffectMgrTest, EffectsAreRegisteredOncePerId) {
  ASSERT_TRUE(packed_);
  Registry().Create(5, Owner());
  Registry().Create(5, Owner());
  ASSERT_TRUE(StepUntil([this] { return log_.Contains("already has an effect"); }));
  StepFrames(2);

  ASSERT_EQ(Registry().m_skiiEffectDict.size(), 1u);
  SceneObject* effect = Registry().m_skiiEffectDict.at(5).Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetName(), "skill_5");
  EXPECT_EQ(effect->GetTransform()->GetParent(), Owner());
  EXPECT_TRUE(effect->GetTransform()->LocalScale().Equals(engine::Vector3::One()));
  EXPECT_EQ(Owner()->ChildCount(), 1);

  const engine::Ref<SceneObject> kept(effect);
  Registry().Destroy(5);
  Registry().Destroy(99);
  Step();
  EXPECT_FALSE(kept);
  EXPECT_TRUE(Registry().m_skiiEffectDict.empty());
}

// Bad ids and a missing owner are refused at once; an owner gone before its effect arrives
// gets nothing and keeps nothing; without a template nothing is asked for.
TEST_F(SkillEffectMgrTest, RefusedRequestsRegisterNothing) {
  ASSERT_TRUE(packed_);
  Registry().Create(0, Owner());
  Registry().Create(-3, Owner());
  Registry().Create(4, nullptr);
  EXPECT_TRUE(log_.Contains("Error: Create skill fail!skillID=0, ownerRoot=Owner"));
  EXPECT_TRUE(log_.Contains("Error: Create skill fail!skillID=-3, ownerRoot=Owner"));
  EXPECT_TRUE(log_.Contains("Error: Create skill fail!skillID=4, ownerRoot="));

  SceneObject* shortLived = SceneObject::Create("ShortLived");
  Registry().Create(6, shortLived->GetTransform());
  engine::DestroyImmediate(shortLived);
  StepFrames(20);
  EXPECT_TRUE(Registry().m_skiiEffectDict.empty());
  EXPECT_EQ(SceneObject::Find("hero(Clone)"), nullptr);

  SkillEffectMgrAccess::Reset();
  log_.Clear();
  Registry().Create(7, Owner());
  StepFrames(20);
  EXPECT_TRUE(Registry().m_skiiEffectDict.empty());
  EXPECT_EQ(log_.Warnings().size(), 1u);
  EXPECT_TRUE(log_.Errors().empty());
}

// The scripts reach the registry through `Instance` and read it as a table by skill id.
TEST_F(SkillEffectMgrTest, ScriptsReachTheRegistry) {
  ASSERT_TRUE(packed_);
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  lua.SetGlobal("owner", lua::Value(Owner()));
  testing_support::RunChunk(lua, "SkillEffectMgr.Instance:Create(8, owner)");
  ASSERT_TRUE(StepUntil([] { return !SkillEffectMgr::Instance()->m_skiiEffectDict.empty(); }));
  const std::vector<lua::Value> results = testing_support::RunChunk(lua, R"(
    local effects = SkillEffectMgr.Instance.m_skiiEffectDict
    local name = effects[8].Name
    SkillEffectMgr.Instance:Destroy(8)
    return name, SkillEffectMgr.Instance.m_skiiEffectDict[8] == nil
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].AsString(), "skill_8");
  EXPECT_TRUE(results[1].AsBool());
}

}  // namespace
