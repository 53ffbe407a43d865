/*
 * Checks how the manager takes its nodes from the scene and how line objects circulate: copied
 * from the template, parked under the pool node, handed out again, or destroyed when they can't be
 * parked. The tests move objects by hand through SpawnObj, RecycleObj and NewSceneObject and
 * register no records. An object that RecycleObj refuses is gone only after a Step, so the tests
 * step before looking.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/PathfindingMgr.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace {

using orvessa::PathfindingMgr;

// The world scene's route layout: the manager's object is the route root, its first child the
// pool node, and the pool node's first child the line template.
class PathfindingMgrLineObjectsTest : public orvessa_testing::ScriptFixture {
 protected:
  PathfindingMgrLineObjectsTest() {
    root_ = Make("Routes");
    // Turned on purpose: the waking test expects the identity rotation, which an unturned root
    // would show even if nothing reset it.
    root_->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
    pool_ = Make("Pool", root_);
    template_ = Make("Line", pool_);
    Make("Other", root_);
    // Added last, because the manager takes its nodes from the children on waking, and the waking
    // test reads them without a Step in between.
    manager_ = root_->AddComponent<PathfindingMgr>();
  }

  engine::SceneObject* root_ = nullptr;
  engine::SceneObject* pool_ = nullptr;
  engine::SceneObject* template_ = nullptr;
  PathfindingMgr* manager_ = nullptr;
};

TEST_F(PathfindingMgrLineObjectsTest, WakingTakesTheSceneLayout) {
  EXPECT_EQ(manager_->m_pathNode.Get(), root_->GetTransform());
  EXPECT_EQ(manager_->m_pathPoolNode.Get(), pool_->GetTransform());
  EXPECT_EQ(manager_->m_troopsLineObj.Get(), template_);
  EXPECT_EQ(root_->GetTransform()->LocalRotation(), engine::Quaternion::Identity());
  const std::vector<lua::Value> fields = Run(R"(
    local routes = PathfindingMgr.Instance
    return routes.m_pathNode, routes.m_pathPoolNode, routes.m_troopsLineObj
  )");
  ASSERT_EQ(fields.size(), 3U);
  EXPECT_EQ(fields[0].AsObject().Get(), root_->GetTransform());
  EXPECT_EQ(fields[1].AsObject().Get(), pool_->GetTransform());
  EXPECT_EQ(fields[2].AsObject().Get(), template_);
}

TEST_F(PathfindingMgrLineObjectsTest, SpawningHandsOutPooledObjectsBeforeNewCopies) {
  EXPECT_EQ(manager_->SpawnObj(false), nullptr) << "an empty pool makes nothing unasked";
  engine::SceneObject* first = manager_->SpawnObj(true);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, template_);
  EXPECT_EQ(first->GetName(), template_->GetName() + "(Clone)");

  first->GetTransform()->SetParent(root_->GetTransform());
  EXPECT_TRUE(manager_->RecycleObj(first));
  EXPECT_EQ(first->GetTransform()->GetParent(), pool_->GetTransform());
  EXPECT_TRUE(first->ActiveSelf()) << "a pooled line keeps its active flag";
  EXPECT_EQ(manager_->SpawnObj(false), first);

  // A pooled object destroyed meanwhile is never handed out.
  EXPECT_TRUE(manager_->RecycleObj(first));
  engine::DestroyImmediate(first);
  // Asked with false, so that no new copy can stand in for the destroyed line and hide that it was
  // passed over.
  EXPECT_EQ(manager_->SpawnObj(false), nullptr);
}

TEST_F(PathfindingMgrLineObjectsTest, TheHundredAndFirstRecycledObjectIsDestroyed) {
  // Refs instead of plain pointers, since a Ref tests false once its object is destroyed.
  std::vector<engine::Ref<engine::SceneObject>> lines;
  lines.reserve(101);
  for (int i = 0; i < 101; ++i) lines.emplace_back(manager_->NewSceneObject());
  // Indices 0 to 99 fill the pool, so index 100 is the first to be refused.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(manager_->RecycleObj(lines[i].Get())) << i;
  EXPECT_FALSE(manager_->RecycleObj(lines[100].Get()));
  Step();
  EXPECT_FALSE(lines[100]) << "the pool is full";
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(lines[i]) << i;
  EXPECT_EQ(pool_->GetTransform()->ChildCount(), 101) << "the template and the 100 pooled lines";
}

TEST_F(PathfindingMgrLineObjectsTest, WithoutAPoolNodeARecycledObjectIsDestroyed) {
  manager_->m_pathPoolNode = {};
  const engine::Ref<engine::SceneObject> line(manager_->NewSceneObject());
  EXPECT_FALSE(manager_->RecycleObj(line.Get()));
  Step();
  EXPECT_FALSE(line);
  // Cleared only now, as the line above had to be copied from the template. With nothing pooled,
  // SpawnObj(true) needs a copy too and gets null.
  manager_->m_troopsLineObj = {};
  EXPECT_EQ(manager_->NewSceneObject(), nullptr);
  EXPECT_EQ(manager_->SpawnObj(true), nullptr);
}

}  // namespace
