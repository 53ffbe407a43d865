/*
 * Checks the cache's records: how an asset is loaded, shared, counted, expired and released, and
 * how the index is read. A record is kept under the exact path and holds a reference on a loader,
 * so many tests compare the cache's answers with the loader's count. Queued loads are driven by
 * stepping frames, and expiry by moving the monotonic clock and then stepping once before the
 * unload pass. The shared bundle is reached through the index, so tests that load from it first
 * call Init or another method that reads the index.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "device/sound/SoundManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"

namespace {

using orvessa::ResourceMgr;

class ResourceMgrLoadTest : public cache_test::ResourceMgrFixture {
 protected:
  ResourceMgrLoadTest() { packed_ = PackCacheBundles(); }

  // The shared asset-file loader of an own-bundle asset path, or null.
  static std::shared_ptr<orvessa::AbstractResourceLoader> LoaderOf(const std::string& path) {
    // Loaders are looked up by bundle url, the asset path plus the bundle extension. That works
    // only for assets whose bundle is named after them, so it cannot find the loader of
    // "data/shared.txt".
    return orvessa::AbstractResourceLoader::FindLoader(path + BundleExt(),
                                                       orvessa::AssetFileLoader::kTypeName);
  }

  bool packed_ = false;
};

TEST_F(ResourceMgrLoadTest, LoadObjRecordsByExactPathThroughTheIndexOrTheOwnBundle) {
  ASSERT_TRUE(packed_);
  Cache().Init();
  EXPECT_TRUE(Cache().IsInited());

  // Own bundle: the record holds one reference on the shared loader.
  engine::Object* own = Cache().LoadObj(TextPath(0));
  EXPECT_EQ(TextOf(own), TextPath(0));
  ASSERT_NE(LoaderOf(TextPath(0)), nullptr);
  EXPECT_EQ(LoaderOf(TextPath(0))->RefCount(), 1);
  EXPECT_EQ(Cache().LoadObj(TextPath(0)), own);
  // The second load was answered from the record, so it took no further reference. One unload is
  // therefore enough to release the loader, however often the path was loaded.
  EXPECT_EQ(LoaderOf(TextPath(0))->RefCount(), 1);

  // Index bundle: two spellings are two records of the one index entry.
  engine::Object* lower = Cache().LoadObj("data/shared.txt");
  engine::Object* upper = Cache().LoadObj("Data/Shared.txt");
  EXPECT_EQ(TextOf(lower), "shared");
  EXPECT_EQ(TextOf(upper), "shared");
  EXPECT_TRUE(Cache().IsInCache("data/shared.txt"));
  EXPECT_TRUE(Cache().IsInCache("Data/Shared.txt"));
  // Three records: the text asset and the two spellings of the shared one. Nothing is queued, as
  // direct loads do not pass through the queue.
  EXPECT_EQ(Stats(), (std::vector<int>{0, 3, 0}));

  // Unloading releases the loader; an uncached path changes nothing.
  Cache().UnloadObj(TextPath(0));
  Cache().UnloadObj("data/never.txt");
  EXPECT_FALSE(Cache().IsInCache(TextPath(0)));
  // A released loader stays findable with a count of 0 until it is collected.
  EXPECT_EQ(LoaderOf(TextPath(0))->RefCount(), 0);
  EXPECT_EQ(Stats(), (std::vector<int>{0, 2, 0}));
}

// The check line finds the bundle loader whatever the letter case of the path it is given:
// bundle loaders are kept under their lower-case url.
TEST_F(ResourceMgrLoadTest, FindObjectSeesTheBundleLoaderOfAPathInAnyLetterCase) {
  ASSERT_TRUE(packed_);
  const std::string loaded = "Data/T00.txt";
  ASSERT_NE(Cache().LoadObj(loaded), nullptr);
  // The record was made as "Data/T00.txt", so "data/t00.txt" misses both record columns but still
  // finds the loader. "data/t05.txt" was never loaded and misses all three.
  struct Case {
    std::string path;
    std::string line;
  } cases[] = {
      {loaded, "-- Res Check T00.txt dict:True dictobj:True loader:True\n"},
      {"data/t00.txt", "-- Res Check t00.txt dict:False dictobj:False loader:True\n"},
      {"data/t05.txt", "-- Res Check t05.txt dict:False dictobj:False loader:False\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared for each case, so that a line logged for an earlier path cannot satisfy this check.
    log_.Clear();
    Cache().FindObject(c.path);
    EXPECT_TRUE(log_.Contains(c.line));
  }
}

TEST_F(ResourceMgrLoadTest, MissingAssetsGiveNullAndTheirLines) {
  ASSERT_TRUE(packed_);
  EXPECT_EQ(Cache().LoadObj("data/none.txt"), nullptr);
  EXPECT_TRUE(log_.Contains("ResourceMgr - Load : can not load = , data/none.txt"));
  // A failed load leaves no record behind, so the path is not remembered as a null entry.
  EXPECT_EQ(Stats(), (std::vector<int>{0, 0, 0}));
}

TEST_F(ResourceMgrLoadTest, ADestroyedAssetMakesItsRecordStaleAndIsLoadedAgain) {
  ASSERT_TRUE(packed_);
  engine::Object* first = Cache().LoadObj("prefabs/hero.prefab.json");
  ASSERT_NE(first, nullptr);
  // Destroys the asset without telling the cache, which leaves a record pointing at a dead object.
  // That record must count as absent and give its loader reference back.
  engine::DestroyImmediate(first);
  EXPECT_FALSE(Cache().IsInCache("prefabs/hero.prefab.json"));
  EXPECT_EQ(LoaderOf("prefabs/hero.prefab.json")->RefCount(), 0);
  // Disposes the released loader, so the next load starts with a new one and not with the one
  // whose asset was destroyed.
  CollectAll();
  engine::Object* again = Cache().LoadObj("prefabs/hero.prefab.json");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetName(), "hero");
}

TEST_F(ResourceMgrLoadTest, QueuedLoadsShareOneLoadAndStartOnePerLateTick) {
  ASSERT_TRUE(packed_);
  std::vector<std::string> calls;
  const auto recorder = [&calls](const std::string& tag) {
    // The tag is copied because the callback runs after the recorder call has returned; the list
    // is shared by reference.
    return [&calls, tag](engine::Object* asset) { calls.push_back(tag + ":" + TextOf(asset)); };
  };
  Cache().LoadAsync(TextPath(1), recorder("a"));
  Cache().LoadAsync(TextPath(1), recorder("b"));
  Cache().LoadAsync(TextPath(2), nullptr);
  Cache().LoadAsync(TextPath(3), recorder("c"));
  // Four requests make three queued loads, because both requests for the first path wait on the
  // same one.
  EXPECT_EQ(Stats(), (std::vector<int>{3, 0, 0}));

  // Each own-bundle load waits for its loader, holding back the requests behind it.
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  // Both waiters are answered in the order they asked, and the shared load takes a single loader
  // reference.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:" + TextPath(1), "b:" + TextPath(1)}));
  EXPECT_EQ(LoaderOf(TextPath(1))->RefCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls.back(), "c:" + TextPath(3));
  // A request without a callback still loads and records its asset, which makes it usable as a
  // preload.
  EXPECT_TRUE(Cache().IsInCache(TextPath(2)));

  // Cached paths answer inside the call; the next queued one waits for the next late tick.
  int answered = 0;
  Cache().LoadAsync(TextPath(1), [&answered](engine::Object*) { ++answered; });
  EXPECT_EQ(answered, 1);
}

TEST_F(ResourceMgrLoadTest, RequestsAnsweredAtOnceStillStartOnePerLateTick) {
  ASSERT_TRUE(packed_);
  int served = 0;
  for (int i = 0; i < 3; ++i) {
    Cache().LoadAsync(TextPath(i), [&served](engine::Object* asset) { served += asset ? 1 : 0; });
  }
  // Cached before the late tick, so each queued request finishes inside the tick serving it.
  for (int i = 0; i < 3; ++i) ASSERT_NE(Cache().LoadObj(TextPath(i)), nullptr);
  // The queue length reads 2, 1 and 0 after the three frames: one request per late tick, even
  // though each could have been answered at once.
  for (int frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_EQ(served, frame);
    EXPECT_EQ(Stats()[0], 3 - frame);
  }
}

TEST_F(ResourceMgrLoadTest, LoadObjWhileTheQueuedLoadRunsGivesNullAndTheQueuedOneCompletes) {
  ASSERT_TRUE(packed_);
  engine::Object* queued = nullptr;
  int calls = 0;
  Cache().LoadAsync("prefabs/hero.prefab.json", [&](engine::Object* asset) {
    ++calls;
    queued = asset;
  });
  // The step starts the queued load, so the direct load meets a loader that is still working. It
  // gives null at once instead of waiting.
  Step();
  EXPECT_EQ(Cache().LoadObj("prefabs/hero.prefab.json"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(queued->GetName(), "hero");
  // Only the queued load's reference remains; the direct call that gave null must not leave one of
  // its own.
  EXPECT_EQ(LoaderOf("prefabs/hero.prefab.json")->RefCount(), 1);
}

TEST_F(ResourceMgrLoadTest, LoadAllImmediateServesEveryRequestInOneLateTick) {
  ASSERT_TRUE(packed_);
  Cache().Init();
  Cache().LoadAllImmediate();
  Step();
  std::vector<std::string> texts;
  for (const std::string& path : {TextPath(4), std::string("data/shared.txt"), TextPath(5)}) {
    Cache().LoadAsync(path, [&texts](engine::Object* asset) { texts.push_back(TextOf(asset)); });
  }
  // A callback's own request is served in the same pass.
  Cache().LoadAsync(TextPath(6), [&](engine::Object*) {
    Cache().LoadAsync(TextPath(7),
                      [&texts](engine::Object* asset) { texts.push_back(TextOf(asset)); });
  });
  Step();
  // The callback for the sixth text adds no entry itself; it only queues the seventh, which is
  // still served within this step. The other results keep the order of their requests.
  EXPECT_EQ(texts, (std::vector<std::string>{TextPath(4), "shared", TextPath(5), TextPath(7)}));
  EXPECT_EQ(Stats()[0], 0);
}

TEST_F(ResourceMgrLoadTest, AThrowingCallbackIsLoggedAndTheListMovesOn) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(TextPath(0)), nullptr);
  ASSERT_NE(Cache().LoadObj(TextPath(1)), nullptr);
  std::vector<std::string> seen;
  // Queued while uncached, answered from the record by the late tick.
  Cache().UnloadObj(TextPath(1));
  Cache().LoadAsync(TextPath(1), [](engine::Object*) { throw std::runtime_error("boom"); });
  Cache().LoadAsync(TextPath(1),
                    [&seen](engine::Object* asset) { seen.push_back(asset ? "asset" : "null"); });
  Cache().LoadAsync(TextPath(2), [&seen](engine::Object* asset) { seen.push_back(TextOf(asset)); });
  ASSERT_NE(Cache().LoadObj(TextPath(1)), nullptr);
  ASSERT_NE(Cache().LoadObj(TextPath(2)), nullptr);
  Step();
  EXPECT_TRUE(log_.Contains("- ResourceMgr:DoLoadNext2 name=" + TextPath(1) + ",boom "));
  // The throw does not stop the list: the second waiter on the same path is still called, but with
  // null. The next path waits for the following tick and gets its asset as usual.
  EXPECT_EQ(seen, (std::vector<std::string>{"null"}));
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"null", TextPath(2)}));
}

TEST_F(ResourceMgrLoadTest, ResetDropsRecordsAndQueuedLoadsWithoutCallingThem) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(TextPath(0)), nullptr);
  int calls = 0;
  Cache().LoadAsync(TextPath(1), [&calls](engine::Object*) { ++calls; });
  // Puts the load in progress before the reset, so the test covers a running load and not just a
  // waiting one.
  Step();
  Cache().Reset();
  EXPECT_EQ(Stats(), (std::vector<int>{0, 0, 0}));
  StepFrames(5);
  EXPECT_EQ(calls, 0);
  // The routine has let go: a new request is served again.
  Cache().LoadAsync(TextPath(2), [&calls](engine::Object*) { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
}

// --- the unload pass ---

TEST_F(ResourceMgrLoadTest, TheUnloadPassDropsAtMostTenExpiredRecords) {
  ASSERT_TRUE(packed_);
  for (int i = 0; i < 12; ++i) ASSERT_NE(Cache().LoadObj(TextPath(i)), nullptr);
  // Exactly 60 seconds is enough to expire a record. All twelve expire together, so the first pass
  // drops ten and leaves two for the second.
  Clock().AdvanceMonotonic(60.0);
  Step();
  Cache().QuickCollectResouce();
  EXPECT_EQ(Stats()[1], 2);
  Cache().QuickCollectResouce();
  EXPECT_EQ(Stats()[1], 0);
  // Dropping a record also has to release its loader, or the bundle could never be collected.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(LoaderOf(TextPath(i))->RefCount(), 0) << i;
}

TEST_F(ResourceMgrLoadTest, ARecordSurvivesFiftyNineSecondsAndAHitStampsItAgain) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(TextPath(0)), nullptr);
  ASSERT_NE(Cache().LoadObj(TextPath(1)), nullptr);
  Clock().AdvanceMonotonic(59.0);
  Step();
  Cache().QuickCollectResouce();
  EXPECT_EQ(Stats()[1], 2);
  // The hit at 59 seconds restarts this record's age. One second later the first record is 60
  // seconds old and is dropped, while this one is 1 second old and stays.
  ASSERT_NE(Cache().LoadObj(TextPath(1)), nullptr);
  Clock().AdvanceMonotonic(1.0);
  Step();
  Cache().QuickCollectResouce();
  EXPECT_FALSE(Cache().IsInCache(TextPath(0)));
  EXPECT_TRUE(Cache().IsInCache(TextPath(1)));
}

TEST_F(ResourceMgrLoadTest, ThePassRunsEveryPeriodOfScaledTime) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(Cache().LoadObj(TextPath(0)), nullptr);
  ResourceMgr::SetPrefabUnloadUnusedTime(1.0f);
  // Ages the record past its limit without counting as 60 seconds towards the pass's period. From
  // here only the frames decide when the pass runs: 0.9 seconds is too early, and a further 0.2
  // goes beyond the period of 1.
  Clock().AdvanceMonotonic(60.0);
  Step();
  StepFrames(static_cast<int>(0.9 / kFrameDelta));
  EXPECT_TRUE(Cache().IsInCache(TextPath(0)));
  StepFrames(static_cast<int>(0.2 / kFrameDelta));
  EXPECT_FALSE(Cache().IsInCache(TextPath(0)));

  // A period of 0 (negative values count as 0) runs the pass every frame.
  ResourceMgr::SetPrefabUnloadUnusedTime(-5.0f);
  EXPECT_EQ(ResourceMgr::PrefabUnloadUnusedTime(), 0.0f);
  ASSERT_NE(Cache().LoadObj(TextPath(1)), nullptr);
  Clock().AdvanceMonotonic(60.0);
  Step();
  Step();
  EXPECT_FALSE(Cache().IsInCache(TextPath(1)));
}

TEST_F(ResourceMgrLoadTest, ForceReleaseExpiresEveryRecord) {
  ASSERT_TRUE(packed_);
  for (int i = 0; i < 3; ++i) ASSERT_NE(Cache().LoadObj(TextPath(i)), nullptr);
  // The records are fresh and the clock has not moved, so only the forced expiry can remove them.
  Cache().ForceReleaseResouceItems();
  EXPECT_EQ(Stats()[1], 0);
}

// --- initialisation ---

TEST_F(ResourceMgrLoadTest, InitAyncReadsTheIndexOverFramesAndMarksTheCacheInited) {
  ASSERT_TRUE(packed_);
  EXPECT_FALSE(Cache().IsInited());
  // The index is read by a routine, so nothing is ready when this call returns and the test has to
  // step frames until the cache reports it.
  Cache().StartRoutine(Cache().InitAync());
  ASSERT_TRUE(StepUntil([&] { return Cache().IsInited(); }));
  EXPECT_TRUE(orvessa::SoundManager::IsResourceReady);
  EXPECT_TRUE(orvessa::AssetBundleDict::HasKey("data/shared.txt"));
  EXPECT_EQ(TextOf(Cache().LoadObj("data/shared.txt")), "shared");
}

TEST_F(ResourceMgrLoadTest, ResetBundleDictReadsTheIndexAgainAtOnce) {
  ASSERT_TRUE(packed_);
  Cache().ResetBundleDict();
  EXPECT_TRUE(orvessa::AssetBundleDict::HasKey("data/shared.txt"));
  // Reading the index this way fills the dictionary but does not mark the cache as initialised, so
  // the two states must not be taken for one another.
  EXPECT_FALSE(Cache().IsInited());
  EXPECT_EQ(TextOf(Cache().LoadObj("data/shared.txt")), "shared");
}

// Does not pack in its constructor, so the test can leave the index out.
class ResourceMgrWithoutIndexTest : public cache_test::ResourceMgrFixture {};

TEST_F(ResourceMgrWithoutIndexTest, AnUnreadableIndexStillEndsTheInitialisation) {
  ASSERT_TRUE(PackCacheBundles(false));
  Cache().StartRoutine(Cache().InitAync());
  ASSERT_TRUE(StepUntil([&] { return Cache().IsInited(); }));
  // Assets still load from their own bundles.
  EXPECT_EQ(TextOf(Cache().LoadObj(TextPath(0))), TextPath(0));
}

}  // namespace
