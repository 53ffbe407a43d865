/*
 * Checks how the cache turns templates into instances and takes them back, both at once and
 * through its per-frame queues. Templates with the pool component go through PrefabPool, under a
 * group named after the asset path, while plain ones are cloned and later destroyed. Tests of the
 * queues load the template first, so that a step measures the cap on clones and not the time of a
 * load. Callbacks collect their results in a local vector, whose size after each step shows how
 * much work that frame did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "resources/loaders/KResourceModule.h"

namespace {

using orvessa::PrefabPool;
using orvessa::PrefabPoolItem;
using orvessa::ResourceMgr;

// These paths serve as cache keys, and the pooled one is also the name of its pool group, which is
// why it is passed to GetStackCount below.
constexpr const char* kHero = "prefabs/hero.prefab.json";
constexpr const char* kPooled = "prefabs/pooled.prefab.json";

class ResourceMgrInstantiateTest : public cache_test::ResourceMgrFixture {
 protected:
  // A constructor cannot end a test with a fatal assertion, so the result is kept and each test
  // asserts it first.
  ResourceMgrInstantiateTest() { packed_ = PackCacheBundles(); }

  // A callback that keeps what it receives.
  ResourceMgr::LoadCallback Keep(std::vector<engine::Object*>& into) {
    // The vector is captured by reference and must outlive every step in which the request may
    // still be answered.
    return [&into](engine::Object* obj) { into.push_back(obj); };
  }

  bool packed_ = false;
};

TEST_F(ResourceMgrInstantiateTest, InstantiateObjClonesPlainTemplatesAndSpawnsPooledOnes) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* hero = Cache().InstantiateObj(kHero);
  ASSERT_NE(hero, nullptr);
  // The instance is named after the asset, "hero", and not after the "Hero" root written in the
  // template's JSON.
  EXPECT_EQ(hero->GetName(), "hero(Clone)");
  EXPECT_EQ(hero->GetTransform()->ChildCount(), 1);

  // The cache names pooled templates after their key; their instances carry that name.
  engine::SceneObject* pooled = Cache().InstantiateObj(kPooled);
  ASSERT_NE(pooled, nullptr);
  ASSERT_NE(pooled->GetComponent<PrefabPoolItem>(), nullptr);
  EXPECT_EQ(pooled->GetComponent<PrefabPoolItem>()->_poolName, kPooled);

  // Nothing to instantiate: null without a report.
  log_.Clear();
  EXPECT_EQ(Cache().InstantiateObj(static_cast<engine::Object*>(nullptr)), nullptr);
  // A text asset is a valid object but no scene object, so it takes the same silent null path as a
  // null template.
  EXPECT_EQ(Cache().InstantiateObj(Cache().LoadObj(TextPath(0))), nullptr);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ResourceMgrInstantiateTest, DestroyObjPoolsOnlyObjectsWithThePoolComponent) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* pooled = Cache().InstantiateObj(kPooled);
  engine::SceneObject* hero = Cache().InstantiateObj(kHero);
  ASSERT_NE(pooled, nullptr);
  ASSERT_NE(hero, nullptr);
  // The raw pointer must not be used once the object is destroyed; the reference turns false
  // instead, which is what the check after the step relies on.
  engine::Ref<engine::SceneObject> heroRef(hero);

  Cache().DestroyObj(pooled);
  EXPECT_FALSE(pooled->ActiveSelf());
  EXPECT_EQ(PrefabPool::GetStackCount(kPooled), 1);
  Cache().DestroyObj(hero);
  Step();
  EXPECT_FALSE(heroRef);

  // The next request for the path gets the pooled instance back, inside the call.
  std::vector<engine::Object*> got;
  Cache().InstantiateAsyncSlack(kPooled, Keep(got));
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0], pooled);
  EXPECT_TRUE(pooled->ActiveSelf());
}

TEST_F(ResourceMgrInstantiateTest, DestroyObjReturnsNestedPooledObjectsToTheirOwnGroups) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* parent = Cache().InstantiateObj(kPooled);
  engine::SceneObject* child = Cache().InstantiateObj(kPooled);
  // A pooled object of another group, made from an empty pooled object.
  engine::SceneObject* other = PrefabPool::NewEmptyObj("nested/other");
  ASSERT_NE(parent, nullptr);
  ASSERT_NE(child, nullptr);
  ASSERT_NE(other, nullptr);
  // Builds the chain parent, child, other. Returning the top one must split it up: two objects go
  // to the kPooled group and one to "nested/other".
  PrefabPool::SetParent(child->GetTransform(), parent->GetTransform());
  PrefabPool::SetParent(other->GetTransform(), child->GetTransform());

  Cache().DestroyObj(parent);
  EXPECT_EQ(PrefabPool::GetStackCount(kPooled), 2);
  EXPECT_EQ(PrefabPool::GetStackCount("nested/other"), 1);
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_FALSE(other->ActiveSelf());
}

TEST_F(ResourceMgrInstantiateTest, DestroyObjRefusesWhatIsNotALiveSceneObject) {
  ASSERT_TRUE(packed_);
  Cache().DestroyObj(nullptr);
  EXPECT_TRUE(log_.Contains("ResourceMgr:Destroy !!! trying to destroy null object"));
  engine::Object* text = Cache().LoadObj(TextPath(0));
  ASSERT_NE(text, nullptr);
  Cache().DestroyObj(text);
  EXPECT_TRUE(log_.Contains("ResourceMgr:Destroy !!! \"" + text->GetName() + "\""));
  // The refusal must leave the asset's record alone, or later loads of the path would lose it.
  EXPECT_TRUE(Cache().IsInCache(TextPath(0)));

  // While the resource module quits nothing is returned or destroyed.
  engine::SceneObject* hero = Cache().InstantiateObj(kHero);
  engine::Ref<engine::SceneObject> heroRef(hero);
  // The flag is static, so it is put back straight after the call. The step that follows would
  // carry out a destruction if one had been queued while the flag was set.
  orvessa::KResourceModule::ApplicationIsQuitting = true;
  Cache().DestroyObj(hero);
  orvessa::KResourceModule::ApplicationIsQuitting = false;
  Step();
  EXPECT_TRUE(heroRef);
}

TEST_F(ResourceMgrInstantiateTest, SlackClonesAreCappedPerFrame) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(kHero), nullptr);
  std::vector<engine::Object*> got;
  for (int i = 0; i < 25; ++i) Cache().InstantiateAsyncSlack(kHero, Keep(got));
  // With the template cached and no idle instance to hand out, each request becomes one queued
  // clone. At a cap of 20 per frame the 25 are served as 20 and then 5.
  EXPECT_EQ(Stats()[2], 25);
  Step();
  EXPECT_EQ(got.size(), 20U);
  Step();
  EXPECT_EQ(got.size(), 25U);
  for (engine::Object* obj : got) EXPECT_NE(obj, nullptr);
}

TEST_F(ResourceMgrInstantiateTest, ACapOfZeroStallsBothQueuesUntilRaised) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(kHero), nullptr);
  Cache().SetInstanceAsynNum(0);
  std::vector<engine::Object*> got;
  for (int i = 0; i < 3; ++i) Cache().InstantiateAsyncSlack(kHero, Keep(got));
  for (int i = 0; i < 3; ++i) Cache().InstantiateAsyncSlack2(kHero, Keep(got));
  StepFrames(5);
  EXPECT_TRUE(got.empty());
  // Only the three InstantiateAsyncSlack requests count as clones here. The three made through
  // InstantiateAsyncSlack2 are still waiting in their own queue.
  EXPECT_EQ(Stats()[2], 3);
  Cache().SetInstanceAsynNum(20);
  Step();
  // The spawn requests were taken this frame and joined the clone queue behind the others.
  EXPECT_EQ(got.size(), 6U);
}

TEST_F(ResourceMgrInstantiateTest, SpawnRequestsAreTakenAtMostTheCapPerFrame) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(kHero), nullptr);
  std::vector<engine::Object*> got;
  for (int i = 0; i < 50; ++i) Cache().InstantiateAsyncSlack2(kHero, Keep(got));
  // Requests of this kind are taken from their queue and cloned in the same frame, so 50 of them
  // finish as 20, 20 and 10.
  for (size_t expected : {20U, 40U, 50U}) {
    Step();
    EXPECT_EQ(got.size(), expected);
  }
}

TEST_F(ResourceMgrInstantiateTest, AMissingTemplateIsLoadedElevenTimesThenGivesNull) {
  ASSERT_TRUE(packed_);
  std::vector<engine::Object*> got;
  bool called = false;
  // The final answer is itself null, so a flag tells "answered with null" apart from "not answered
  // yet".
  Cache().InstantiateAsyncSlack("prefabs/none.prefab.json", [&](engine::Object* obj) {
    called = true;
    got.push_back(obj);
  });
  ASSERT_TRUE(StepUntil([&] { return called; }));
  EXPECT_EQ(got, (std::vector<engine::Object*>{nullptr}));
  EXPECT_EQ(log_.CountContaining("[!]Missing prefab Looplimited, prefabs/none.prefab.json"), 1);
}

TEST_F(ResourceMgrInstantiateTest, InstantiateAsyncMakesTheInstanceWhenTheLoadFinishes) {
  ASSERT_TRUE(packed_);
  std::vector<engine::Object*> got;
  Cache().InstantiateAsync(kHero, Keep(got));
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0]->GetName(), "hero(Clone)");

  // A null callback leaves an idle pooled instance in its pool.
  engine::SceneObject* pooled = Cache().InstantiateObj(kPooled);
  Cache().DestroyObj(pooled);
  // Had the call taken the idle instance out with nobody to receive it, the count below would be 0
  // and the object would be lost to the pool.
  Cache().InstantiateAsync(kPooled, nullptr);
  EXPECT_EQ(PrefabPool::GetStackCount(kPooled), 1);
}

TEST_F(ResourceMgrInstantiateTest, SlackClonesOfPooledTemplatesReturnToTheirGroup) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(kPooled), nullptr);
  std::vector<engine::Object*> got;
  Cache().InstantiateAsyncSlack(kPooled, Keep(got));
  // The group has no idle instance yet, so this request is cloned in the next frame instead of
  // being answered inside the call as a returned instance would be.
  Step();
  ASSERT_EQ(got.size(), 1U);
  auto* clone = dynamic_cast<engine::SceneObject*>(got[0]);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetComponent<PrefabPoolItem>()->_poolName, kPooled);
  Cache().DestroyObj(clone);
  EXPECT_EQ(PrefabPool::GetStackCount(kPooled), 1);

  // The unload pass also empties the pool groups.
  Cache().QuickCollectResouce();
  EXPECT_EQ(PrefabPool::GetStackCount(kPooled), 0);
}

TEST_F(ResourceMgrInstantiateTest, NothingIsServedWhileTheApplicationQuits) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(kHero), nullptr);
  std::vector<engine::Object*> got;
  // The request is queued for a loaded template, so the next step would serve it if the quit
  // notice did not come first.
  Cache().InstantiateAsyncSlack(kHero, Keep(got));
  engine::SceneObject::Create("Framework")->AddComponent<orvessa::KBehaviour>();
  Player().NotifyQuit();
  StepFrames(2);
  EXPECT_TRUE(got.empty());
}

}  // namespace
