/*
 * Sends prefab requests from a streamed object to the cache and checks where each instance ends
 * up: in the callback, or back in the pool when its request was replaced, stopped or outlived by
 * its object. The parameterised tests go through Request and hold both roads to the same rules,
 * while the edge tests call the object directly. Tests step frames until a callback, a log line or
 * a pool count shows that a request is over. A stack count of 1 for the pooled template is the
 * sign that an unwanted instance was returned.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptBindingList.h"
#include "core/settings/LayerUtil.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/objects/ProceduralBase.h"

// The one pending instantiation of a streamed object, against the real asset cache: templates
// from packed bundles delivered at once (an idle pooled instance), later (a template still to
// be loaded) or not at all (a template no bundle holds).

namespace {

using orvessa::PrefabPool;
using orvessa::ProceduralBase;

constexpr const char* kHero = "prefabs/hero.prefab.json";
constexpr const char* kPooled = "prefabs/pooled.prefab.json";
constexpr const char* kMissing = "prefabs/missing.prefab.json";

// Which of the cache's roads a request takes.
enum class Road { Slack, Direct };

void Request(ProceduralBase& object, Road road, const std::string& path,
             ProceduralBase::LoadedCall loadedCall) {
  if (road == Road::Slack) {
    object.InstantiateAsyncSlack(path, std::move(loadedCall));
  } else {
    object.InstantiateAsync(path, std::move(loadedCall));
  }
}

// The edge tests use this class through an alias and TEST_F, where no parameter is set, so they
// must not call GetParam().
class ProceduralBaseLoadingTest : public cache_test::ResourceMgrFixture,
                                  public testing::WithParamInterface<Road> {
 protected:
  ProceduralBaseLoadingTest() {
    // The pool parks idle instances on its no-draw layer.
    engine::LayerMask::SetLayerName(8, "Cached No Draw");
    orvessa::LayerUtil::Init();
    packed_ = PackCacheBundles();
  }
  ~ProceduralBaseLoadingTest() override {
    engine::LayerMask::Reset();
    // This flag and the layer names are static and would otherwise carry over into the next test
    // of the same process.
    orvessa::LayerUtil::inited = false;
  }

  // A callback that keeps what it receives.
  static ProceduralBase::LoadedCall Keep(std::vector<engine::SceneObject*>& into) {
    // The vector is held by reference and must outlive the request. A null instance is stored too,
    // so the size counts calls and not successes.
    return [&into](engine::SceneObject* instance) { into.push_back(instance); };
  }
  // An idle instance of the pooled template in its pool, so that the next request for it is
  // answered inside the call.
  void PoolOneInstance() {
    // The instance is made and given back through the cache itself; the count of 1 then proves
    // that it was parked in the pool and not destroyed.
    engine::SceneObject* instance = Cache().InstantiateObj(kPooled);
    ASSERT_NE(instance, nullptr);
    Cache().DestroyObj(instance);
    ASSERT_EQ(PrefabPool::GetStackCount(kPooled), 1);
  }

  // Result of the packing in the constructor, where fatal assertions cannot be used; each test
  // asserts it before anything else.
  bool packed_ = false;
  // Held by shared_ptr so that a test can drop the object while its request is still pending.
  std::shared_ptr<ProceduralBase> object_ = std::make_shared<ProceduralBase>();
};

TEST_P(ProceduralBaseLoadingTest, ASecondRequestForThePendingPathStartsNothing) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> first;
  std::vector<engine::SceneObject*> second;
  Request(*object_, GetParam(), kHero, Keep(first));
  EXPECT_TRUE(object_->IsLoading());
  EXPECT_TRUE(object_->CompareLoading(kHero));
  EXPECT_FALSE(object_->CompareLoading("prefabs/Hero.prefab.json")) << "ordinal comparison";
  // The path equals the pending one, so this request is dropped together with its callback, which
  // does not join the first.
  Request(*object_, GetParam(), kHero, Keep(second));

  ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
  // A second load started by mistake would get these frames to arrive in and would show up in one
  // of the two lists.
  StepFrames(5);
  ASSERT_EQ(first.size(), 1U);
  EXPECT_NE(first[0], nullptr);
  EXPECT_TRUE(second.empty());
  EXPECT_FALSE(object_->IsLoading());
  EXPECT_FALSE(object_->CompareLoading(kHero));
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

TEST_P(ProceduralBaseLoadingTest, ARequestForAnotherPathCancelsThePendingOne) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> first;
  std::vector<engine::SceneObject*> second;
  // The request to be replaced asks for the pooled template, because its returned instance can
  // then be seen as a stack count of 1.
  Request(*object_, GetParam(), kPooled, Keep(first));
  Request(*object_, GetParam(), kHero, Keep(second));
  EXPECT_TRUE(object_->CompareLoading(kHero));

  ASSERT_TRUE(StepUntil([&] { return !second.empty(); }));
  ASSERT_TRUE(StepUntil([] { return PrefabPool::GetStackCount(kPooled) == 1; }))
      << "the cancelled instance goes back through the cache, into its pool";
  EXPECT_TRUE(first.empty());
  EXPECT_NE(second[0], nullptr);
  EXPECT_FALSE(object_->IsLoading());
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

TEST_P(ProceduralBaseLoadingTest, AnIdlePooledInstanceArrivesInsideTheRequest) {
  ASSERT_TRUE(packed_);
  PoolOneInstance();
  std::vector<engine::SceneObject*> got;
  // Starts as true, so the check below also fails if the callback never runs.
  bool loadingDuringCallback = true;
  Request(*object_, GetParam(), kPooled, [&](engine::SceneObject* instance) {
    got.push_back(instance);
    loadingDuringCallback = object_->IsLoading();
  });
  if (GetParam() == Road::Slack) {
    // The queued road hands the request on in the cache's next late step.
    EXPECT_TRUE(got.empty());
    Step();
  }
  ASSERT_EQ(got.size(), 1U);
  EXPECT_NE(got[0], nullptr);
  EXPECT_FALSE(loadingDuringCallback) << "the request is over before its callback runs";
  EXPECT_FALSE(object_->IsLoading());
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

TEST_P(ProceduralBaseLoadingTest, AnEmptyPathIsAnErrorAndCallsBackWithNone) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> pending;
  std::vector<engine::SceneObject*> got;
  Request(*object_, GetParam(), kPooled, Keep(pending));
  Request(*object_, GetParam(), "", Keep(got));
  // Checked without a step: on both roads the empty path is answered inside the call, with null,
  // even though the queued road normally waits for a late step.
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0], nullptr);
  EXPECT_TRUE(log_.Contains("InstantiateAsync load emptyed prefab!\n"));
  EXPECT_FALSE(object_->IsLoading());
  // The request it replaced was cancelled.
  ASSERT_TRUE(StepUntil([] { return PrefabPool::GetStackCount(kPooled) == 1; }));
  EXPECT_TRUE(pending.empty());
}

TEST_P(ProceduralBaseLoadingTest, NoInstanceIsAnErrorWithTheCacheDiagnosticAndNoCallback) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> got;
  Request(*object_, GetParam(), kMissing, Keep(got));
  // With no callback to wait for, this log line is the only sign that the load has failed, so the
  // test steps until it appears.
  const std::string failed =
      std::string("LoadMainObj failed, not loaded prefab:") + kMissing + "!\n";
  ASSERT_TRUE(StepUntil([&] { return log_.Contains(failed); }));
  EXPECT_TRUE(log_.Contains("-- Res Check missing.prefab.json dict:False"));
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(object_->IsLoading());
}

TEST_P(ProceduralBaseLoadingTest, AStoppedRequestForThePathOfANewerOneLeavesTheNewerOnePending) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> first;
  std::vector<engine::SceneObject*> third;
  Request(*object_, GetParam(), kHero, Keep(first));
  // Serves only to displace the first hero request. The third then asks for the same path again,
  // so the path alone cannot tell the first request's late instance from the one the third is
  // waiting for.
  object_->InstantiateAsync(kPooled, nullptr);
  Request(*object_, GetParam(), kHero, Keep(third));
  ASSERT_TRUE(StepUntil([&] { return !third.empty(); }));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(third.size(), 1U);
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

INSTANTIATE_TEST_SUITE_P(BothRoads, ProceduralBaseLoadingTest,
                         testing::Values(Road::Slack, Road::Direct),
                         [](const testing::TestParamInfo<Road>& road) {
                           // Without this name function the cases would be listed by index, as 0
                           // and 1, and a failure would not tell its road.
                           return road.param == Road::Slack ? std::string("Slack")
                                                            : std::string("Direct");
                         });

using ProceduralBaseLoadingEdgesTest = ProceduralBaseLoadingTest;

// The first request's instance arrives while the third, for the same path, is pending: it goes
// back to the cache and leaves the third in force, still cancellable.
TEST_F(ProceduralBaseLoadingEdgesTest, AStaleInstanceOfThePendingPathDoesNotEndThePendingRequest) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> first;
  std::vector<engine::SceneObject*> third;
  object_->InstantiateAsync(kHero, Keep(first));
  object_->InstantiateAsync(kPooled, nullptr);
  // The cache answers the requests of one template in the order given: this one runs between
  // the first request's completion and the third's.
  bool probed = false;
  bool pendingBetween = false;
  Cache().InstantiateAsync(kHero, [&](engine::Object* instance) {
    probed = true;
    // The first request's completion has already run here. CompareLoading must still be true,
    // because that stale instance belongs to a request that was replaced and may not clear the
    // state of the third.
    pendingBetween = object_->CompareLoading(kHero);
    // Cancels the third request just before its own completion. Had the stale instance ended the
    // pending state, this stop would have nothing left to cancel.
    object_->StopObjectLoading();
    // The probe asked the cache directly and not through the object, so it has to give its
    // instance back itself.
    Cache().DestroyObj(instance);
  });
  object_->InstantiateAsync(kHero, Keep(third));
  ASSERT_TRUE(StepUntil([&] { return probed; }));
  // Leaves time for the third request's completion, so that an empty list means the instance was
  // dropped and is not merely late.
  StepFrames(2);
  EXPECT_TRUE(pendingBetween);
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(third.empty()) << "stopped between the two completions";
  EXPECT_FALSE(object_->IsLoading());
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

TEST_F(ProceduralBaseLoadingEdgesTest, ATemplatePathThatCouldLeaveTheAssetsIsRefused) {
  ASSERT_TRUE(packed_);
  std::vector<engine::SceneObject*> pending;
  object_->InstantiateAsync(kHero, Keep(pending));
  // A parent folder, a leading slash, a leading backslash, a drive letter and an embedded null.
  // The last needs its length spelled out, 12 characters + the null + 12 = 25, since a plain
  // literal would end at the null.
  const std::string unsafe[] = {"../prefabs/hero.prefab.json", "/prefabs/hero.prefab.json",
                                "\\prefabs\\hero.prefab.json", "C:prefabs/hero.prefab.json",
                                std::string("prefabs/hero\0.prefab.json", 25)};
  for (const std::string& path : unsafe) {
    SCOPED_TRACE(path);
    // Cleared for each path, so the two errors counted below are one from each road.
    log_.Clear();
    std::vector<engine::SceneObject*> got;
    object_->InstantiateAsyncSlack(path, Keep(got));
    object_->InstantiateAsync(path, Keep(got));
    EXPECT_EQ(log_.Errors().size(), 2U);
    // A refused path does not call back at all, unlike an empty one, which calls back with null
    // and also cancels the pending request.
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(object_->CompareLoading(kHero)) << "the pending request stays in force";
  }
  ASSERT_TRUE(StepUntil([&] { return !pending.empty(); }));
  EXPECT_NE(pending[0], nullptr);
}

TEST_F(ProceduralBaseLoadingEdgesTest, StoppingRunsTheStopActionAndReleaseStops) {
  ASSERT_TRUE(packed_);
  int stops = 0;
  object_->SetStopLoadingAction([&stops] { ++stops; });
  // Nothing is pending at this point, and the action runs all the same.
  object_->StopObjectLoading();
  object_->StopObjectLoading();
  EXPECT_EQ(stops, 1) << "the action is cleared once it ran";

  std::vector<engine::SceneObject*> got;
  object_->InstantiateAsync(kPooled, Keep(got));
  // Release marks the object and also cancels its request, so the instance turns up in the pool
  // and not in the callback.
  object_->Release();
  EXPECT_TRUE(object_->IsReleased());
  EXPECT_FALSE(object_->IsLoading());
  ASSERT_TRUE(StepUntil([] { return PrefabPool::GetStackCount(kPooled) == 1; }));
  EXPECT_TRUE(got.empty());
  object_->UnRelease();
  EXPECT_FALSE(object_->IsReleased());
}

TEST_F(ProceduralBaseLoadingEdgesTest, AnInstanceForAnObjectThatIsGoneGoesBackToTheCache) {
  ASSERT_TRUE(packed_);
  bool called = false;
  object_->InstantiateAsync(kPooled, [&called](engine::SceneObject*) { called = true; });
  // Drops the last reference while the cache is still at work, so the completion has to notice
  // that the object is gone before it touches it.
  object_.reset();
  ASSERT_TRUE(StepUntil([] { return PrefabPool::GetStackCount(kPooled) == 1; }));
  EXPECT_FALSE(called);
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

TEST_F(ProceduralBaseLoadingEdgesTest, ScriptsRequestWithALuaCallback) {
  ASSERT_TRUE(packed_);
  // The script's callback runs from a later frame, so this state has to live until the request is
  // over.
  lua::LuaState lua;
  orvessa::ScriptBindingList::Shared().InstallInto(lua);
  testing_support::RunChunk(lua, R"(
    city = ProceduralCity.New()
    city:InstantiateAsync('prefabs/hero.prefab.json', function(instance) got = instance.Name end)
    pending = city.IsLoading
  )");
  EXPECT_TRUE(lua.GetGlobal("pending").AsBool());
  // Only the callback sets this global, so it stays nil until the instance has arrived.
  ASSERT_TRUE(StepUntil([&] { return !lua.GetGlobal("got").IsNil(); }));
  EXPECT_EQ(lua.GetGlobal("got").AsString(), "hero(Clone)");
  EXPECT_FALSE(testing_support::RunChunk(lua, "return city.IsLoading")[0].AsBool());
}

}  // namespace
