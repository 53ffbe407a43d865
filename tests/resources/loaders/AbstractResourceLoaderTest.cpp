/*
 * Drives the reference-counted loader base through two small loader types whose completion the
 * tests control. A request goes through AutoNew, which creates a loader or hands back the one
 * already held for that type and url. OnFinish then runs the callbacks, Release puts a loader
 * without users on a waiting list, and a collection pass disposes it once its delay is over. The
 * table and the waiting list are static state, so the fixture resets them before and after a test.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/PlayerFixture.h"

namespace orvessa {

// A loader that finishes when the test says so, or inside Init when asked with the init
// argument true; it counts its disposals so the tests see DoDispose run.
class ManualLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(ManualLoader)

 public:
  static std::shared_ptr<ManualLoader> Load(const std::string& url,
                                            const LoaderDelgate& callback = {},
                                            bool finishAtOnce = false, bool forceNew = false) {
    // Init reads the flag while AutoNew is still running, so this local array lives long enough. A
    // request answered by an existing loader runs ReInit instead, where the flag has no effect.
    const std::array<std::any, 1> args{finishAtOnce};
    return AutoNew<ManualLoader>(url, callback, forceNew, args);
  }

  // Lets a test complete the loader at a moment it picks, even after the release or for a second
  // time.
  void Finish(const LoaderResult& result) { OnFinish(result); }

  // Init runs for a new object and ReInit for a later request that gets the same object, so the
  // two counts tell a new loader from a shared one.
  int initCount = 0;
  int reInitCount = 0;
  int disposeCount = 0;
  // Makes DoDispose throw after it has counted the call, to show what a pass does with a failing
  // loader.
  bool throwOnDispose = false;

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override {
    // The base goes first, so that its own setup is done before OnFinish can complete the loader
    // from inside Init.
    AbstractResourceLoader::Init(url, args);
    ++initCount;
    if (InitArg(args, 0, false)) OnFinish(LoaderResult(std::string("done:") + url));
  }
  void ReInit() override { ++reInitCount; }
  void DoDispose() override {
    ++disposeCount;
    if (throwOnDispose) throw std::runtime_error("broken dispose");
  }
};

// A second loader type: the same url makes a loader of its own.
class OtherLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(OtherLoader)

 public:
  static std::shared_ptr<OtherLoader> Load(const std::string& url) {
    return AutoNew<OtherLoader>(url);
  }
};

}  // namespace orvessa

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::KResourceModule;
using orvessa::LoaderResult;
using orvessa::ManualLoader;
using orvessa::OtherLoader;

// The outcome is copied out as plain values, so it can be checked whatever happens to the loader
// and its result later.
struct Call {
  bool ok;
  std::string result;  // the text result, "" for null
};

class AbstractResourceLoaderTest : public testing_support::PlayerFixture {
 protected:
  AbstractResourceLoaderTest() {
    AbstractResourceLoader::ResetStatics();
    KResourceModule::ResetStatics();
  }
  // Application is reset too, because one test configures a debug build and that setting would
  // otherwise reach later tests.
  ~AbstractResourceLoaderTest() override {
    AbstractResourceLoader::ResetStatics();
    KResourceModule::ResetStatics();
    engine::Application::Reset();
  }

  // The callback keeps a reference to the vector, so the vector must outlive the last run of the
  // callback.
  orvessa::LoaderDelgate Record(std::vector<Call>& calls) {
    return [&calls](bool ok, const LoaderResult& result) {
      calls.push_back({ok, result.Text() ? *result.Text() : std::string()});
    };
  }

  // Moves the clock without running a frame, so the test itself decides when the next pass
  // happens.
  void AdvanceRealTime(double seconds) { Clock().AdvanceMonotonic(seconds); }
};

TEST_F(AbstractResourceLoaderTest, RequestsForOneUrlShareTheLoaderAndEachCallbackRunsOnceInOrder) {
  std::vector<std::string> order;
  auto first = ManualLoader::Load("a", [&](bool ok, const LoaderResult&) {
    order.push_back(ok ? "first ok" : "first failed");
  });
  auto second = ManualLoader::Load("a", [&](bool ok, const LoaderResult&) {
    order.push_back(ok ? "second ok" : "second failed");
  });
  ASSERT_EQ(first, second);
  // The second request raises the count to 2 but runs ReInit in place of Init, so the setup work
  // is done once.
  EXPECT_EQ(first->RefCount(), 2);
  EXPECT_EQ(first->initCount, 1);
  EXPECT_EQ(first->reInitCount, 1);
  EXPECT_EQ(AbstractResourceLoader::GetCount<ManualLoader>(), 1);

  first->Finish(LoaderResult(std::string("x")));
  first->Finish(LoaderResult(std::string("again")));  // a second completion calls nobody
  EXPECT_EQ(order, (std::vector<std::string>{"first ok", "second ok"}));

  // Another loader type keeps a table of its own.
  auto other = OtherLoader::Load("a");
  // Pointers to two unrelated classes cannot be compared directly, hence the casts to void*.
  EXPECT_NE(static_cast<void*>(other.get()), static_cast<void*>(first.get()));
  EXPECT_EQ(AbstractResourceLoader::FindLoader("a", "OtherLoader"), other);
  EXPECT_EQ(AbstractResourceLoader::FindLoader("a", "ManualLoader"), first);
}

TEST_F(AbstractResourceLoaderTest, SyncCompletionCallsBackBeforeTheRequestReturns) {
  std::vector<Call> calls;
  auto loader = ManualLoader::Load("s", Record(calls), true);
  // No frame is stepped in between: the result came from inside Init. A callback can therefore run
  // before the caller has the pointer that Load returns.
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_TRUE(calls[0].ok);
  EXPECT_EQ(calls[0].result, "done:s");
  EXPECT_TRUE(loader->IsSuccess());
  EXPECT_GE(loader->FinishUsedTime(), 0.0F);
}

TEST_F(AbstractResourceLoaderTest, ARequestInTimeRevivesTheReleasedLoaderWithItsResult) {
  auto loader = ManualLoader::Load("r", {}, true);
  loader->Release();
  EXPECT_TRUE(loader->IsReadyDisposed());
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 1);

  std::vector<Call> calls;
  // The finish flag is left out, so the callback can be answered only from the result kept since
  // the first load. The count goes from 0 back to 1.
  auto again = ManualLoader::Load("r", Record(calls));
  EXPECT_EQ(again, loader);
  EXPECT_EQ(again->RefCount(), 1);
  EXPECT_FALSE(again->IsReadyDisposed());
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 0);
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_TRUE(calls[0].ok);
  EXPECT_EQ(calls[0].result, "done:r");
}

// The delay counts from the last release: a request at +3 keeps the loader, and its next
// release starts the delay again.
TEST_F(AbstractResourceLoaderTest, DisposalWaitsTheDelayFromTheLastRelease) {
  // With a delay of 5 s, the loader is released at 0, then revived and released again at 3, so it
  // is due at 8. The pass at 7.9 disposes nothing and the one at 8.1 disposes it.
  AbstractResourceLoader::LoaderDisposeTime = 5.0F;
  auto loader = ManualLoader::Load("d", {}, true);
  loader->Release();

  AdvanceRealTime(3.0);
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 0);
  auto kept = ManualLoader::Load("d");
  EXPECT_EQ(kept, loader);
  kept->Release();

  AdvanceRealTime(4.9);
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 0);
  AdvanceRealTime(0.2);
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 1);
  // The test's own pointer keeps the object alive, so its flags can still be read after the table
  // has dropped it. It also means that the fresh loader below cannot reuse the address.
  EXPECT_TRUE(loader->IsDisposedFinished());
  EXPECT_EQ(loader->disposeCount, 1);
  EXPECT_EQ(AbstractResourceLoader::FindLoader("d", "ManualLoader"), nullptr);

  // A disposed loader is never handed out again.
  auto fresh = ManualLoader::Load("d", {}, true);
  EXPECT_NE(fresh, loader);
}

TEST_F(AbstractResourceLoaderTest, ForcedReleaseDisposesEveryWaitingLoaderOnTheNextTick) {
  AbstractResourceLoader::LoaderDisposeTime = 100.0F;
  KResourceModule::Instance();
  auto a = ManualLoader::Load("a", {}, true);
  auto b = ManualLoader::Load("b", {}, true);
  a->Release();
  b->Release();
  StepFrames(3);
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 2);

  // Both the loaders' delay of 100 s and the interval between passes can hold disposal back, so
  // both calls come before the step.
  AbstractResourceLoader::ForceReleseUnusedLoaders();
  AbstractResourceLoader::ForceRefreshGCTime();
  Step();
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 0);
  EXPECT_TRUE(a->IsDisposedFinished());
  EXPECT_TRUE(b->IsDisposedFinished());
}

// The module's tick runs a disposal pass at most every 0.1 s of real time.
TEST_F(AbstractResourceLoaderTest, TheModuleTickClocksTheDisposalPasses) {
  KResourceModule::Instance();
  Step();  // the first pass runs at once and sets the clock
  auto loader = ManualLoader::Load("t", {}, true);
  loader->Release();
  // CheckGcCollect respects the interval between passes and returns 0 here, whereas
  // DoGarbageCollect, used in other tests, runs a pass at once.
  EXPECT_EQ(AbstractResourceLoader::CheckGcCollect(), 0);  // not yet 0.1 s since the last pass
  AdvanceRealTime(0.1);
  Step();
  EXPECT_TRUE(loader->IsDisposedFinished());
}

TEST_F(AbstractResourceLoaderTest, ALoaderReleasedWhileLoadingDeliversFailureAndIsDisposed) {
  std::vector<Call> calls;
  auto loader = ManualLoader::Load("early", Record(calls));
  loader->Release();
  // The count is already 0 when the result arrives, so the load is turned into a failure and the
  // text "late" is withheld from the callback.
  loader->Finish(LoaderResult(std::string("late")));
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_FALSE(calls[0].ok);
  EXPECT_EQ(calls[0].result, "");
  EXPECT_TRUE(loader->IsError());
  EXPECT_FALSE(loader->IsSuccess());

  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 1);
  EXPECT_TRUE(loader->IsDisposedFinished());
}

TEST_F(AbstractResourceLoaderTest, ALoaderDisposedBeforeCompletionRunsNoDisposeStep) {
  auto loader = ManualLoader::Load("never");
  loader->Release();
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 1);
  // The pass counted the loader as disposed, yet DoDispose was skipped because the loader had
  // never completed.
  EXPECT_EQ(loader->disposeCount, 0);
}

TEST_F(AbstractResourceLoaderTest, ReleasingTooOftenInADebugBuildIsReportedAndTheCountStaysAtZero) {
  engine::ApplicationSettings settings;
  settings.isDebugBuild = true;
  engine::Application::Configure(settings);

  auto loader = ManualLoader::Load("twice", {}, true);
  loader->Release();
  // This would take the count to -1 and put the loader on the waiting list twice. Both are
  // reported, the count stays at 0 and the list keeps one entry.
  loader->Release();
  EXPECT_TRUE(log_.Contains("RefCount< 0"));
  EXPECT_TRUE(log_.Contains("UnUsesLoader exists"));
  EXPECT_EQ(loader->RefCount(), 0);
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 1);
}

TEST_F(AbstractResourceLoaderTest, AForcedNewLoaderStaysOutOfTheTable) {
  auto shared = ManualLoader::Load("f", {}, true);
  // The last argument forces a new loader: the table entry is not used for it and not replaced by
  // it.
  auto forced = ManualLoader::Load("f", {}, true, true);
  EXPECT_NE(forced, shared);
  EXPECT_TRUE(forced->IsForceNew());
  EXPECT_EQ(forced->RefCount(), 1);
  EXPECT_EQ(AbstractResourceLoader::FindLoader("f", "ManualLoader"), shared);

  forced->Release();
  // A forced loader still goes through the waiting list. Its disposal must leave the table entry
  // of the same url alone, since that belongs to the shared loader.
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 1);
  EXPECT_TRUE(forced->IsDisposedFinished());
  EXPECT_EQ(AbstractResourceLoader::FindLoader("f", "ManualLoader"), shared);
  EXPECT_FALSE(shared->IsDisposedFinished());
}

TEST_F(AbstractResourceLoaderTest, ACallbackMayReleaseItsOwnLoader) {
  // Declared before the load because the callback captures it by reference. Finishing by hand
  // after the assignment makes sure it is set when the callback releases through it.
  std::shared_ptr<ManualLoader> loader;
  bool called = false;
  loader = ManualLoader::Load("self", [&](bool ok, const LoaderResult&) {
    called = ok;
    loader->Release();
  });
  loader->Finish(LoaderResult(std::string("r")));
  EXPECT_TRUE(called);
  // The release inside the callback only makes the loader ready for disposal; the pass below does
  // the rest.
  EXPECT_TRUE(loader->IsReadyDisposed());
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 1);
}

TEST_F(AbstractResourceLoaderTest, AFailingDisposalIsLoggedAndThePassGoesOn) {
  auto broken = ManualLoader::Load("broken", {}, true);
  auto fine = ManualLoader::Load("fine", {}, true);
  broken->throwOnDispose = true;
  broken->Release();
  fine->Release();
  // The result is 2 because the loader whose DoDispose threw counts as well. The pass logs the
  // exception's text, and neither loader stays on the list.
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 2);
  EXPECT_TRUE(log_.Contains("broken dispose"));
  EXPECT_TRUE(fine->IsDisposedFinished());
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 0);
}

// Releasing with `now` collects at once, and the module's late tick collects again.
TEST_F(AbstractResourceLoaderTest, ReleaseNowDisposesWithoutWaitingForATimedPass) {
  KResourceModule::Instance();
  Step();
  auto loader = ManualLoader::Load("now", {}, true);
  loader->Release(true);
  // No step follows the release, so it can only be Release(true) that disposed the loader.
  EXPECT_TRUE(loader->IsDisposedFinished());
}

// Releasing and reviving many loaders in any order keeps the waiting list exact.
TEST_F(AbstractResourceLoaderTest, TheWaitingListStaysExactAcrossReleasesAndRevivals) {
  std::vector<std::shared_ptr<ManualLoader>> loaders;
  loaders.reserve(6);
  for (int i = 0; i < 6; ++i) loaders.push_back(ManualLoader::Load(std::to_string(i), {}, true));
  for (const auto& loader : loaders) loader->Release();
  // Revives out of release order, the first and the last released included, which leaves 1, 2 and
  // 3 waiting. The returned pointers are dropped, yet the revived loaders stay in use: the count
  // falls through Release, not through the end of a shared_ptr.
  for (int i : {4, 0, 5}) ManualLoader::Load(std::to_string(i));
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 3);
  EXPECT_EQ(AbstractResourceLoader::DoGarbageCollect(), 3);
  for (int i = 0; i < 6; ++i) {
    const bool revived = i == 0 || i == 4 || i == 5;
    EXPECT_EQ(loaders[static_cast<size_t>(i)]->IsDisposedFinished(), !revived) << i;
  }
}

TEST_F(AbstractResourceLoaderTest, AnEmptyUrlIsReportedAndStillServed) {
  auto loader = ManualLoader::Load("", {}, true);
  // The Chinese part of the message means "url is empty", and the prefix carries the loader's type
  // name.
  EXPECT_TRUE(log_.Contains("[ManualLoader:AutoNew]url为空"));
  EXPECT_TRUE(loader->IsCompleted());
}

}  // namespace
