#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/ObjectPool.h"
#include "resources/cache/ObjectPoolExtensions.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using orvessa::KBehaviour;
using orvessa::ObjectPool;

class ObjectPoolTest : public testing_support::PlayerFixture {
 protected:
  ObjectPoolTest() {
    orvessa::RegisterResourcesSubsystem();
    ObjectPool::Clear();
    prefab_ = SceneObject::Create("Bullet")->AddComponent<KBehaviour>();
  }
  ~ObjectPoolTest() override { ObjectPool::Clear(); }

  KBehaviour* prefab_;
};

TEST_F(ObjectPoolTest, ATemplateWithoutAPoolIsClonedAndItsCopyDestroyedOnReturn) {
  KBehaviour* copy = ObjectPool::Spawn(prefab_, Vector3{1, 2, 3});
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, prefab_);
  EXPECT_EQ(copy->GetTransform()->Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(ObjectPool::Count(prefab_), 0);
  const Ref<SceneObject> object(copy->GetSceneObject());
  ObjectPool::Recycle(copy);
  Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(ObjectPool::Count(prefab_), 0);
}

TEST_F(ObjectPoolTest, ARecycledCopyWaitsInactiveUnderThePoolAndComesBackWhereAsked) {
  ObjectPool::CreatePool(prefab_);
  KBehaviour* copy = ObjectPool::Spawn(prefab_);
  ASSERT_NE(copy, nullptr);
  ObjectPool::Recycle(copy);
  EXPECT_EQ(ObjectPool::Count(prefab_), 1);
  EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(copy->GetTransform()->GetParent(), ObjectPool::instance()->GetTransform());

  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  KBehaviour* again = ObjectPool::Spawn(prefab_, Vector3{4, 0, 5}, turn);
  EXPECT_EQ(again, copy);
  EXPECT_TRUE(again->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(again->GetTransform()->GetParent(), nullptr);
  EXPECT_EQ(again->GetTransform()->LocalPosition(), (Vector3{4, 0, 5}));
  EXPECT_NEAR(Quaternion::Angle(again->GetTransform()->LocalRotation(), turn), 0.0f, 1e-3f);
  EXPECT_EQ(ObjectPool::Count(prefab_), 0);

  // The copy is still the pool's: it goes back again rather than being destroyed.
  const Ref<KBehaviour> kept(again);
  ObjectPool::Recycle(again);
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(ObjectPool::Count(prefab_), 1);

  // A second return of an idle copy finds it no longer handed out: it is destroyed, and the
  // next spawn makes a fresh copy instead of handing out the dead one.
  ObjectPool::Recycle(again);
  Step();
  EXPECT_FALSE(kept);
  KBehaviour* fresh = ObjectPool::Spawn(prefab_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(ObjectPool::Count(prefab_), 0);
}

TEST_F(ObjectPoolTest, IdleCopiesThatWereDestroyedAreSkipped) {
  ObjectPool::CreatePool(prefab_);
  KBehaviour* first = ObjectPool::Spawn(prefab_);
  KBehaviour* second = ObjectPool::Spawn(prefab_);
  KBehaviour* third = ObjectPool::Spawn(prefab_);
  ObjectPool::Recycle(first);
  ObjectPool::Recycle(second);
  ObjectPool::Recycle(third);
  engine::DestroyImmediate(first->GetSceneObject());
  engine::Destroy(second->GetSceneObject());  // goes at the end of this frame
  EXPECT_EQ(ObjectPool::Spawn(prefab_), third);
  EXPECT_EQ(ObjectPool::Count(prefab_), 0);
  // With no live idle copy left a new one is made, and it belongs to the pool.
  KBehaviour* fresh = ObjectPool::Spawn(prefab_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, third);
  ObjectPool::Recycle(fresh);
  EXPECT_EQ(ObjectPool::Count(prefab_), 1);
}

TEST_F(ObjectPoolTest, ThePoolObjectOutlivesSceneLoadsAndClearForgetsWithoutDestroying) {
  engine::SceneManager::RegisterScene("Next", [](engine::Scene) { return true; });
  engine::SceneManager::KeepAcrossSceneLoads(prefab_->GetSceneObject());
  ObjectPool* pool = ObjectPool::instance();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetTransform()->Position(), (Vector3{0, 0, 0}));
  orvessa::ObjectPoolExtensions::CreatePool(prefab_);
  KBehaviour* copy = orvessa::ObjectPoolExtensions::Spawn(prefab_);
  const Ref<KBehaviour> kept(copy);
  orvessa::ObjectPoolExtensions::Recycle(copy);
  EXPECT_EQ(orvessa::ObjectPoolExtensions::Count(prefab_), 1);

  engine::SceneManager::LoadScene("Next");
  Step();
  EXPECT_EQ(ObjectPool::instance(), pool);
  EXPECT_TRUE(kept);  // an idle copy lives under the kept pool object

  ObjectPool::Clear();
  EXPECT_EQ(ObjectPool::Count(prefab_), 0);
  EXPECT_TRUE(kept);
  // Forgotten, so a return now destroys it.
  ObjectPool::Recycle(copy);
  Step();
  EXPECT_FALSE(kept);
  engine::SceneManager::UnregisterScene("Next");
}

}  // namespace
