/*
 * Checks how a path given to AssetFileLoader becomes an asset, by packing real bundles and loading
 * from them in synchronous and asynchronous mode. The fixture packs the bundles before each test
 * body, an Answer records what the load's callback received, and stepping frames drives the
 * asynchronous loads to their end. The tests share the loader's static state: one busy flag for
 * asynchronous loads and the registry of live loaders, through which they also look up the bundle
 * loader behind an asset. Loaders are reference counted, so a test that checks disposal first
 * releases what it loaded and then collects or steps frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "resources/loaders/KResourceModule.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::AssetBundleLoader;
using orvessa::AssetFileLoader;
using orvessa::KResourceModule;
using orvessa::LoaderMode;

// What one load's callback saw.
struct Answer {
  // Counted rather than flagged, so that a callback that runs twice fails a test expecting one
  // call.
  int calls = 0;
  bool ok = false;
  engine::Object* asset = nullptr;

  // The callback holds a plain pointer to this Answer, so the Answer has to stay in place, neither
  // moved nor destroyed, for as long as a load may still answer.
  orvessa::AssetFileBridgeDelegate Callback() {
    return [this](bool isOk, engine::Object* loaded) {
      ++calls;
      ok = isOk;
      asset = loaded;
    };
  }
  // Gives an empty string both for a null asset and for an asset that is not text, so a wrong
  // answer shows up as a failed comparison instead of a crash.
  std::string Text() const {
    const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
    return text ? text->GetText() : std::string();
  }
};

// Packs the bundles in the constructor and keeps only the result, because gtest's ASSERT macros
// cannot be used in a constructor. Each test therefore starts by asserting packed_.
class AssetFileLoaderTest : public loader_test::AssetLoaderFixture {
 protected:
  AssetFileLoaderTest() { packed_ = PackAssetBundles(); }

  // The shared bundle loader of a bundle file, or null.
  static std::shared_ptr<AbstractResourceLoader> BundleLoaderOf(const std::string& bundleUrl) {
    // Bundle loaders are registered under the url with the bundle extension and their type name,
    // so the extension is added here. A null result means that no loader for this bundle is
    // registered at the moment.
    return AbstractResourceLoader::FindLoader(bundleUrl + BundleExt(),
                                              AssetBundleLoader::kTypeName);
  }

  bool packed_ = false;
};

TEST_F(AssetFileLoaderTest, LoadsTheAssetNamedAfterItsBundleInEitherMode) {
  ASSERT_TRUE(packed_);
  struct Case {
    LoaderMode mode;
    bool answeredInsideLoad;
  };
  // The synchronous case must have answered when Load returns, so calls is 1 before a frame runs.
  // The asynchronous one is still at 0 there and reaches 1 within the five frames.
  for (const Case& c : {Case{LoaderMode::Sync, true}, Case{LoaderMode::Async, false}}) {
    Answer answer;
    const std::shared_ptr<AssetFileLoader> loader =
        AssetFileLoader::Load("ui/title.txt", answer.Callback(), c.mode);
    EXPECT_EQ(answer.calls, c.answeredInsideLoad ? 1 : 0);
    StepFrames(5);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.Text(), "title");
    EXPECT_EQ(loader->Asset(), answer.asset);
    ASSERT_NE(loader->AssetBundle(), nullptr);
    EXPECT_EQ(loader->Url(), "ui/title.txt" + BundleExt());
    EXPECT_FALSE(AssetFileLoader::IsLoadingWorkerBusy());
    loader->Release();
    // Clears the released loader and its bundle loader, so the asynchronous round loads the same
    // path from the start instead of meeting the result of the synchronous one.
    CollectAll();
  }
}

// Asynchronous loads share one worker slot: the second load waits without touching its bundle
// until the first has answered.
TEST_F(AssetFileLoaderTest, AsynchronousLoadsRunOneAtATime) {
  ASSERT_TRUE(packed_);
  Answer first;
  Answer second;
  const auto a = AssetFileLoader::Load("ui/title.txt", first.Callback(), LoaderMode::Async);
  const auto b = AssetFileLoader::Load("ui/other.txt", second.Callback(), LoaderMode::Async);
  EXPECT_TRUE(AssetFileLoader::IsLoadingWorkerBusy());
  // The second has not even asked for its bundle while the first runs.
  int frames = 0;
  // The limit of 20 frames turns a load that never answers into a failed assertion below instead
  // of an endless loop. The lookup comes before each step, so it covers the moment right after
  // Load as well as the frames between.
  while (first.calls == 0 && frames < 20) {
    EXPECT_EQ(BundleLoaderOf("ui/other.txt"), nullptr) << "frame " << frames;
    Step();
    ++frames;
  }
  ASSERT_EQ(first.calls, 1);
  // In the frame that ends the first load the second has not answered yet; it needs frames of its
  // own.
  EXPECT_EQ(second.calls, 0);
  StepFrames(10);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.Text(), "other");
  EXPECT_FALSE(AssetFileLoader::IsLoadingWorkerBusy());
  a->Release();
  b->Release();
}

TEST_F(AssetFileLoaderTest, ASynchronousLoadIsNotHeldBackByARunningAsynchronousOne) {
  ASSERT_TRUE(packed_);
  Answer running;
  const auto a = AssetFileLoader::Load("ui/title.txt", running.Callback(), LoaderMode::Async);
  // Without a running asynchronous load the rest of the test would prove nothing about waiting.
  ASSERT_TRUE(AssetFileLoader::IsLoadingWorkerBusy());
  Answer sync;
  const auto b = AssetFileLoader::Load("ui/other.txt", sync.Callback(), LoaderMode::Sync);
  EXPECT_EQ(sync.calls, 1);
  EXPECT_EQ(sync.Text(), "other");
  // The synchronous load has finished by itself and has not pushed the running one to its end.
  EXPECT_EQ(running.calls, 0);
  StepFrames(10);
  EXPECT_TRUE(running.ok);
  a->Release();
  b->Release();
}

// Covers two ways to fail, each in both modes: no bundle exists for ui/missing.txt, while the
// bundle ui/misnamed.txt opens but holds ui/elsewhere.txt instead of an asset with its own name.
TEST_F(AssetFileLoaderTest, AFailureAnswersOnceWithNothingAndLeavesTheNextLoadFree) {
  ASSERT_TRUE(packed_);
  struct Case {
    std::string path;
    LoaderMode mode;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"ui/missing.txt", LoaderMode::Sync,
       "[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: ui/missing.txt"},
      {"ui/missing.txt", LoaderMode::Async,
       "[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: ui/missing.txt"},
      {"ui/misnamed.txt", LoaderMode::Sync, "Asset is NULL: ui/misnamed.txt"},
      {"ui/misnamed.txt", LoaderMode::Async, "Asset is NULL: ui/misnamed.txt"},
  };
  for (const Case& c : cases) {
    // Neighbouring cases expect the same message, so a line left from the case before would
    // satisfy the check for this one.
    log_.Clear();
    Answer failed;
    const auto loader = AssetFileLoader::Load(c.path, failed.Callback(), c.mode);
    StepFrames(5);
    EXPECT_EQ(failed.calls, 1) << c.path;
    EXPECT_FALSE(failed.ok) << c.path;
    EXPECT_EQ(failed.asset, nullptr) << c.path;
    EXPECT_TRUE(loader->IsError()) << c.path;
    EXPECT_TRUE(log_.Contains(c.error)) << c.path;
    EXPECT_FALSE(AssetFileLoader::IsLoadingWorkerBusy()) << c.path;

    // Nothing is left waiting: the next asynchronous load goes through.
    Answer next;
    const auto after = AssetFileLoader::Load("ui/title.txt", next.Callback(), LoaderMode::Async);
    StepFrames(5);
    EXPECT_TRUE(next.ok) << c.path;
    loader->Release();
    after->Release();
    CollectAll();
  }
}

// The load fails at the asset, after the bundle was opened, so the loader still owns a reference
// to the bundle and gives it back only when it is disposed.
TEST_F(AssetFileLoaderTest, AMissingAssetKeepsItsBundleOpenUntilTheLoaderIsDisposed) {
  ASSERT_TRUE(packed_);
  const auto loader = AssetFileLoader::Load("ui/misnamed.txt", {}, LoaderMode::Sync);
  ASSERT_TRUE(loader->IsError());
  EXPECT_NE(loader->AssetBundle(), nullptr);
  ASSERT_NE(BundleLoaderOf("ui/misnamed.txt"), nullptr);
  loader->Release();
  CollectAll();
  EXPECT_EQ(BundleLoaderOf("ui/misnamed.txt"), nullptr);
}

TEST_F(AssetFileLoaderTest, ALoaderReleasedBeforeItsBundleOpenedAnswersNothingAndLetsTheBundleGo) {
  ASSERT_TRUE(packed_);
  Answer answer;
  const auto loader = AssetFileLoader::Load("ui/title.txt", answer.Callback(), LoaderMode::Async);
  // The release has to come while the load is still running, otherwise this would be an ordinary
  // release of a finished loader.
  ASSERT_FALSE(loader->IsCompleted());
  loader->Release();
  StepFrames(5);
  // The early release still produces one call, with false and a null asset, so a caller waiting
  // for its callback is not left hanging.
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.asset, nullptr);
  EXPECT_FALSE(AssetFileLoader::IsLoadingWorkerBusy());
  // Disposed by the passes of those frames, and its bundle loader after it.
  StepFrames(10);
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
  EXPECT_EQ(BundleLoaderOf("ui/title.txt"), nullptr);
}

TEST_F(AssetFileLoaderTest, CaseVariantsOfAPathShareOneBundleLoader) {
  ASSERT_TRUE(packed_);
  const auto lower = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
  const auto upper = AssetFileLoader::Load("UI/Title.txt", {}, LoaderMode::Sync);
  EXPECT_NE(lower, upper);  // the asset loaders keep the caller's case
  EXPECT_EQ(lower->Asset(), upper->Asset());
  const auto bundleLoader = BundleLoaderOf("ui/title.txt");
  ASSERT_NE(bundleLoader, nullptr);
  // One reference for each of the two asset loaders: they differ as loaders, but both paths lead
  // to the bundle loader found under the lower-case url.
  EXPECT_EQ(bundleLoader->RefCount(), 2);
  lower->Release();
  upper->Release();
}

TEST_F(AssetFileLoaderTest, ABundleOfScenesGivesTheResourceModuleAsItsAsset) {
  ASSERT_TRUE(packed_);
  Answer answer;
  const auto loader = AssetFileLoader::Load("scenes/battle", answer.Callback(), LoaderMode::Async);
  StepFrames(5);
  EXPECT_TRUE(answer.ok);
  // A scene bundle has no single asset to hand over, so success is signalled with the module
  // object, which lets callers treat a null asset as failure here too.
  EXPECT_EQ(answer.asset, KResourceModule::Instance());
  loader->Release();
}

TEST_F(AssetFileLoaderTest, ABundleOnlyLoadKeepsTheBundleForItsHolderAndAnswersNothing) {
  ASSERT_TRUE(packed_);
  const auto sync = AssetFileLoader::LoadAssetBundle("ui/title.txt");
  EXPECT_TRUE(sync->IsCompleted());
  // The null asset is no error here: a bundle-only load completes with the bundle open and looks
  // up nothing inside it.
  EXPECT_EQ(sync->Asset(), nullptr);
  EXPECT_NE(sync->AssetBundle(), nullptr);
  const auto async = AssetFileLoader::LoadAssetBundleAsync("ui/other.txt");
  StepFrames(5);
  EXPECT_TRUE(async->IsCompleted());
  EXPECT_NE(async->AssetBundle(), nullptr);
  sync->Release();
  async->Release();
}

}  // namespace
