// The march manager's object pools: the roots and templates it finds when it wakes, the unit
// and march-root pools, and the parked march roots on their slow timer.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace {

using orvessa::TroopsGuidePath;
using orvessa::TroopsMgr;
using orvessa::TroopsMgrSettingsAccess;

class TroopsMgrPoolsTest : public troops_mgr_test::TroopsMgrFixture {
 protected:
  ~TroopsMgrPoolsTest() override { engine::Time::SetTimeScale(1.0f); }

  // A march root as a march's generation makes it: a copy of the root template.
  engine::SceneObject* NewRoot() { return manager_->GetTroopsObj(); }
  static std::string NameOf(const engine::SceneObject* object) {
    return object ? object->GetName() : "none";
  }
  // Steps frames, ticking the parked-root timer in each as the scripts do.
  void TickFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      manager_->WaitDestroyObjQueueTimer();
    }
  }
};

TEST_F(TroopsMgrPoolsTest, WakingFindsTheUnitRootAndTheTwoTemplatesBelowIt) {
  const auto results = Run(R"(
    local m = TroopsMgr.Instance
    return m.TroopsRoot == Marches.Transform, m.TroopsUnitRoot == UnitRoot.Transform,
      m.UnitObj == unitObj, m.TroopsObj == TroopsObj, m:GetTroopsObjSrcObj() == TroopsObj,
      m:NewSceneObject().Name, m:GetTroopsObj().Transform.ChildCount
  )");
  ASSERT_EQ(results.size(), 7u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(results[i].AsBool()) << i;
  EXPECT_EQ(results[5].AsString(), "unitObj(Clone)");
  EXPECT_EQ(results[6].AsInteger(), 3);

  // A manager whose object lacks the second child has neither root nor templates: its pools
  // make nothing and destroy what they are given.
  engine::DestroyImmediate(root_);
  engine::SceneObject* bare = Make("Bare");
  Make("OnlyChild", bare);
  TroopsMgr* lone = bare->AddComponent<TroopsMgr>();
  EXPECT_EQ(lone->TroopsRoot.Get(), bare->GetTransform());
  EXPECT_EQ(lone->TroopsUnitRoot.Get(), nullptr);
  EXPECT_EQ(lone->UnitObj.Get(), nullptr);
  EXPECT_EQ(lone->NewSceneObject(), nullptr);
  EXPECT_EQ(lone->SpawnObjTroopsRoot(true), nullptr);
  engine::Ref<engine::SceneObject> given(Make("Given"));
  EXPECT_FALSE(lone->RecycleObj(given.Get()));
  Step();
  EXPECT_FALSE(given);
}

// The march template carries the touch control: the manager adds it when the template has none
// and keeps the template's own otherwise, and passes every zoom-level change on to it.
TEST_F(TroopsMgrPoolsTest, TheTouchControlOnTheMarchTemplateHearsTheZoomLevel) {
  const auto results = Run(R"(
    local m = TroopsMgr.Instance
    local guide = m.troopsGuidePath
    local onTemplate = guide ~= nil and TroopsObj:GetComponent("TroopsGuidePath") == guide
    m:OnLodChanged(0, 2)
    return onTemplate, TroopsGuidePath.m_currLod
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 2);

  engine::DestroyImmediate(root_);
  engine::SceneObject* scene = Make("Scene");
  Make("Zero", scene);
  engine::SceneObject* unitRoot = Make("UnitRoot", scene);
  engine::SceneObject* templateObj = Make("TroopsObj", unitRoot);
  auto* own = templateObj->AddComponent<TroopsGuidePath>();
  TroopsMgr* manager = scene->AddComponent<TroopsMgr>();
  EXPECT_EQ(manager->troopsGuidePath.Get(), own);
  manager->OnLodChanged(2, 1);
  EXPECT_EQ(TroopsGuidePath::m_currLod, 1);
}

TEST_F(TroopsMgrPoolsTest, TheUnitPoolHandsOutItsOldestLiveObjectOrANewOne) {
  engine::SceneObject* first = Make("First");
  engine::SceneObject* second = Make("Second");
  engine::SceneObject* doomed = Make("Doomed");
  EXPECT_TRUE(manager_->RecycleObj(first));
  EXPECT_TRUE(manager_->RecycleObj(second));
  EXPECT_TRUE(manager_->RecycleObj(doomed));
  // Pooled under the unit root and left active.
  EXPECT_EQ(first->GetTransform()->GetParent(), unitRoot_->GetTransform());
  EXPECT_TRUE(first->ActiveSelf());
  // Pooling an object twice would hand it to two units.
  EXPECT_FALSE(manager_->RecycleObj(first));
  EXPECT_TRUE(log_.Contains("TroopsMgr.RecycleObj: 'First' is pooled already"));
  engine::DestroyImmediate(doomed);

  const auto results = Run(R"(
    local m = TroopsMgr.Instance
    local got = {}
    for _, create in ipairs({false, false, false, false, true}) do
      local obj = m:SpawnObj(create)
      got[#got + 1] = obj and obj.Name or 'none'
    end
    return table.concat(got, ',')
  )");
  // The destroyed one is skipped as none; an empty pool makes a copy only when asked.
  EXPECT_EQ(results[0].AsString(), "First,Second,none,none,unitObj(Clone)");
}

TEST_F(TroopsMgrPoolsTest, AFullPoolDestroysWhatItIsGiven) {
  std::vector<engine::SceneObject*> held;
  for (int i = 0; i < TroopsMgr::MAX_OBJ_CACHE_NUM_GROUP; ++i) {
    held.push_back(NewRoot());
    ASSERT_TRUE(manager_->RecycleObjTroopsRoot(held.back())) << i;
  }
  engine::Ref<engine::SceneObject> extra(manager_->SpawnObjTroopsRoot(false));
  EXPECT_EQ(extra.Get(), held.front()) << "the oldest comes back first";
  EXPECT_TRUE(manager_->RecycleObjTroopsRoot(extra.Get())) << "room again for one";
  engine::Ref<engine::SceneObject> overflow(NewRoot());
  EXPECT_FALSE(manager_->RecycleObjTroopsRoot(overflow.Get()));
  Step();
  EXPECT_FALSE(overflow) << "destroyed outright";
  EXPECT_TRUE(extra);
}

TEST_F(TroopsMgrPoolsTest, AChildIsTakenByIndexAndTheLastChildIsNeverAUnit) {
  engine::SceneObject* pooled = Make("Pooled");
  struct Case {
    const char* call;
    const char* answer;
  } const cases[] = {
      {"m:SpawnObj(TroopsObj.Transform, 0, false)", "Unit0"},
      {"m:SpawnObj(TroopsObj.Transform, 2, false)", "Tail"},
      {"m:SpawnObj(TroopsObj.Transform, 3, false)", "Pooled"},  // past the children: the pool
      {"m:SpawnObj(TroopsObj.Transform, -1, false)", "none"},   // no child has index -1
      {"m:SpawnObj(nil, 0, true)", "unitObj(Clone)"},
      {"TroopsMgr.GetObjChildTransform(TroopsObj, 0)", "Unit0"},
      {"TroopsMgr.GetObjChildTransform(TroopsObj, 1)", "Unit1"},
      {"TroopsMgr.GetObjChildTransform(TroopsObj, 2)", "none"},  // the last child
      {"TroopsMgr.GetObjChildTransform(TroopsObj, -1)", "none"},
      {"TroopsMgr.GetObjChildTransform(nil, 0)", "none"},
  };
  ASSERT_TRUE(manager_->RecycleObj(pooled));
  for (const Case& c : cases) {
    const auto results = Run(std::string("local m = TroopsMgr.Instance local obj = ") + c.call +
                             " return obj and obj.Name or 'none'");
    EXPECT_EQ(results[0].AsString(), c.answer) << c.call;
  }
}

TEST_F(TroopsMgrPoolsTest, AParkedRootIsSwitchedOffWithItsUnitsButNotItsLastChild) {
  engine::SceneObject* root = NewRoot();
  state_.SetGlobal("parked", lua::Value(root));
  EXPECT_TRUE(Run("return TroopsMgr.Instance:RecycleWaitDestroyTroopObj(parked)")[0].AsBool());
  EXPECT_FALSE(root->ActiveSelf());
  const engine::Transform* parts = root->GetTransform();
  EXPECT_FALSE(parts->GetChild(0)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(parts->GetChild(1)->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(parts->GetChild(2)->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(TroopsMgrSettingsAccess::TimerRunning(*manager_));
  EXPECT_FALSE(manager_->RecycleWaitDestroyTroopObj(root)) << "parked once only";
  EXPECT_FALSE(manager_->RecycleWaitDestroyTroopObj(nullptr));

  // The last parked root taken stops the timer.
  TickFrames(10);
  EXPECT_GT(TroopsMgrSettingsAccess::Timer(*manager_), 0.0f);
  EXPECT_EQ(manager_->SpawnWaitDestroyTroopObj(), root);
  EXPECT_FALSE(TroopsMgrSettingsAccess::TimerRunning(*manager_));
  EXPECT_EQ(TroopsMgrSettingsAccess::Timer(*manager_), 0.0f);
  EXPECT_EQ(manager_->SpawnWaitDestroyTroopObj(), nullptr);
}

TEST_F(TroopsMgrPoolsTest, TwoHundredRootsWaitAtMost) {
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(manager_->RecycleWaitDestroyTroopObj(Make("R")));
  engine::SceneObject* late = NewRoot();
  EXPECT_FALSE(manager_->RecycleWaitDestroyTroopObj(late));
  EXPECT_TRUE(late->ActiveSelf());
}

TEST_F(TroopsMgrPoolsTest, WhileTheTimerIsTickedOneParkedRootGoesPerTenScaledSecondsOldestFirst) {
  // Frames of 0.02 s; at time scale 2 each one counts 0.04 s, so 10 s are 250 frames.
  engine::Time::SetTimeScale(2.0f);
  engine::Ref<engine::SceneObject> oldest(NewRoot());
  engine::Ref<engine::SceneObject> newer(NewRoot());
  ASSERT_TRUE(manager_->RecycleWaitDestroyTroopObj(oldest.Get()));
  ASSERT_TRUE(manager_->RecycleWaitDestroyTroopObj(newer.Get()));
  // Frames without the tick count nothing.
  StepFrames(300);
  EXPECT_TRUE(oldest);
  TickFrames(245);  // 9.8 s
  EXPECT_TRUE(oldest);
  TickFrames(10);  // 10.2 s
  Step();
  EXPECT_FALSE(oldest);
  EXPECT_TRUE(newer);
  EXPECT_TRUE(TroopsMgrSettingsAccess::TimerRunning(*manager_));
  TickFrames(240);
  EXPECT_TRUE(newer);
  TickFrames(20);
  Step();
  EXPECT_FALSE(newer);
  EXPECT_FALSE(TroopsMgrSettingsAccess::TimerRunning(*manager_)) << "nothing is left to time";
  EXPECT_EQ(TroopsMgrSettingsAccess::Timer(*manager_), 0.0f);
}

}  // namespace
