/*
 * Exercises the loaders that deliver raw bytes, downloads and opened bundles, against real files
 * in temporary folders and a local HTTP server. HotBytesLoader finds a file in the persistent or
 * streaming folder and, in asynchronous mode, fetches it through a KWWWLoader, which queues
 * downloads and starts them on later frames. The tests step frames until a load completes, then
 * compare bytes, callback flags and log lines. Static counters of queued and running downloads and
 * of live loaders are shared by the tests' loads, so many tests end by releasing, collecting and
 * checking for zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/net/NetworkHttpSettings.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/http/Download.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/KWWWLoader.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "resources/loaders/NormalBundleLoader.h"
#include "resources/update/UpdateRequestSettings.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/ScopedSettings.h"

namespace {

namespace fs = std::filesystem;
using orvessa::AbstractResourceLoader;
using orvessa::HotBytesLoader;
using orvessa::KResourceModule;
using orvessa::KWWWLoader;
using orvessa::LoaderMode;
using orvessa::LoaderResult;
using orvessa::NormalBundleLoader;

// Marks missing bytes with a text of its own, so a failed read cannot be mistaken for an empty
// file.
std::string TextOf(const orvessa::SharedBytes& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<null>");
}

class ByteLoadersTest : public loader_test::LoaderFixture {
 protected:
  // Development builds write the loaders' own not-found lines.
  void UseDebugBuild() {
    // The settings object is built from nothing, so the folders have to be filled in along with
    // the debug flag; otherwise the loaders would look outside the fixture's folders.
    engine::ApplicationSettings settings;
    settings.streamingAssetsPath = Streaming().string();
    settings.persistentDataPath = Persistent().string();
    settings.dataPath = (Folder() / "data").string();
    settings.temporaryCachePath = (Folder() / "cache").string();
    settings.isDebugBuild = true;
    engine::Application::Configure(settings);
  }

  void Collect() {
    // The frames come first so that routines still under way can end and let go of their loaders
    // before the collection.
    StepFrames(2);
    KResourceModule::Collect();
  }

  // What a download loader's callback got: the flags and the download it delivered. Shared with
  // the callback, which the loader keeps.
  struct Delivery {
    // Keeps each flag instead of the last one, so comparing with a one-element vector checks both
    // the outcome and that the callback ran once.
    std::vector<bool> calls;
    std::shared_ptr<engine::http::Download> delivered;
  };
  // A download loader's load of `url`, stepped to its end.
  std::pair<std::shared_ptr<KWWWLoader>, std::shared_ptr<Delivery>> LoadToTheEnd(
      const std::string& url) {
    auto seen = std::make_shared<Delivery>();
    auto loader = KWWWLoader::Load(url, [seen](bool ok, const LoaderResult& result) {
      seen->calls.push_back(ok);
      seen->delivered = result.AsDownload();
    });
    // ASSERT cannot be used in a function that returns a value, so a load that never ends is only
    // recorded here. Callers assert IsCompleted again before they read the results.
    EXPECT_TRUE(StepUntil([&] { return loader->IsCompleted(); }));
    return {loader, seen};
  }
};

// The persistent folder wins over the streaming one, which serves as the fallback. The three cases
// are a file in both folders, one only in the streaming folder, and one in neither.
TEST_F(ByteLoadersTest, BytesComeFromTheHotUpdateCopyFirstInBothModes) {
  WriteFile(Persistent() / "Lua/Both.lua", "persistent");
  WriteFile(Streaming() / "Lua/Both.lua", "shipped");
  WriteFile(Streaming() / "Lua/Shipped.lua", "shipped only");
  UseDebugBuild();
  struct Case {
    const char* url;
    std::string expected;
  };
  const Case cases[] = {
      {"Lua/Both.lua", "persistent"},
      {"Lua/Shipped.lua", "shipped only"},
      {"Lua/Missing.lua", "<null>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The static read returns the bytes directly and has to follow the same folder order as the
    // loaders below.
    EXPECT_EQ(TextOf(HotBytesLoader::LoadSync(c.url)), c.expected);
    for (const LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
      testing_support::LogCapture log;
      std::vector<bool> calls;
      const auto loader = HotBytesLoader::Load(c.url, mode);
      // In synchronous mode the load is already over when the callback is added. The check of
      // calls below shows that a late callback is still run, once.
      loader->AddCallback([&](bool ok, const LoaderResult&) { calls.push_back(ok); });
      const bool found = c.expected != "<null>";
      // A file that is not there ends the load at once, in either mode.
      EXPECT_EQ(loader->IsCompleted(), mode == LoaderMode::Sync || !found);
      ASSERT_TRUE(StepUntil([&] { return loader->IsCompleted(); }));
      EXPECT_EQ(TextOf(loader->Bytes()), c.expected);
      EXPECT_EQ(calls, std::vector<bool>{found});
      EXPECT_EQ(loader->IsError(), !found);
      // Checked in both directions: the line must appear for the missing file and must be absent
      // for files that were found.
      EXPECT_EQ(log.Contains("[HotBytesLoader]Error Path: Lua/Missing.lua"), !found);
      if (mode == LoaderMode::Async && found) {
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix. An asynchronous read goes through a file url because the download loader fetches
        // it.
        EXPECT_EQ(loader->FullUrl().rfind("file://", 0), 0U) << loader->FullUrl();
      }
      loader->Release();
      Collect();
    }
  }
  EXPECT_EQ(AbstractResourceLoader::GetCount<HotBytesLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
}

// Two loads of one url share a loader even when their modes differ. The synchronous call finishes
// the shared loader on the spot, which also answers the callback registered by the asynchronous
// caller.
TEST_F(ByteLoadersTest, ASynchronousReadJoiningAnAsynchronousOneCompletesItForBoth) {
  WriteFile(Streaming() / "shared.txt", "shared");
  std::vector<std::string> heard;
  const auto async = HotBytesLoader::Load("shared.txt", LoaderMode::Async);
  async->AddCallback([&](bool ok, const LoaderResult&) {
    heard.push_back(ok ? TextOf(async->Bytes()) : "failed");
  });
  // If the first load had already ended, the synchronous call would have nothing to join.
  ASSERT_FALSE(async->IsCompleted());

  const auto sync = HotBytesLoader::Load("shared.txt", LoaderMode::Sync);
  EXPECT_EQ(sync, async);
  ASSERT_TRUE(sync->IsCompleted());
  EXPECT_EQ(TextOf(sync->Bytes()), "shared");
  // No frame has run since the first Load, so this answer came from inside the synchronous call.
  EXPECT_EQ(heard, std::vector<std::string>{"shared"});

  // The download ends without completing the loader a second time.
  StepFrames(5);
  EXPECT_EQ(heard, std::vector<std::string>{"shared"});
  EXPECT_EQ(sync->Progress(), 1.0F);
  // Both variables name the same loader, but each Load took a reference, so it needs two releases
  // before it can be collected.
  sync->Release();
  async->Release();
  Collect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<HotBytesLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, 0);
}

TEST_F(ByteLoadersTest, PathsThatLeaveTheRootsAreNeverRead) {
  // The file exists, so a null result for its full path cannot be explained by a missing file.
  WriteFile(Folder() / "outside.txt", "outside");
  // The second url starts inside the root and then climbs out: one step back cancels Lua and the
  // next one leaves the root. A check of the first path segment alone would let it through.
  const std::string urls[] = {"../outside.txt", "Lua/../../outside.txt",
                              (Folder() / "outside.txt").string()};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    EXPECT_EQ(HotBytesLoader::LoadSync(url), nullptr);
    EXPECT_EQ(NormalBundleLoader::LoadSync(url), nullptr);
    for (const LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
      const auto loader = HotBytesLoader::Load(url, mode);
      ASSERT_TRUE(StepUntil([&] { return loader->IsCompleted(); }));
      EXPECT_EQ(loader->Bytes(), nullptr);
      EXPECT_TRUE(loader->IsError());
      loader->Release();
    }
  }
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
}

// Requests are queued and then started from the newest to the oldest, up to the limit on parallel
// downloads. Each file is named after its index and contains it, which makes both the order and
// the content checkable.
TEST_F(ByteLoadersTest, SixteenReadsStartFifteenDownloadsNewestFirst) {
  constexpr int kReads = 16;
  std::vector<std::shared_ptr<HotBytesLoader>> loaders;
  for (int i = 0; i < kReads; ++i) {
    WriteFile(Streaming() / ("t/" + std::to_string(i) + ".txt"), std::to_string(i));
  }
  // Set before the loads because the start order is read back from the request lines in the log.
  KResourceModule::LogLevel = 2;
  testing_support::LogCapture log;
  loaders.reserve(kReads);
  for (int i = 0; i < kReads; ++i) {
    loaders.push_back(HotBytesLoader::Load("t/" + std::to_string(i) + ".txt", LoaderMode::Async));
  }
  // Load only queues: all 16 are pending and none is in flight until a frame runs.
  EXPECT_EQ(KWWWLoader::PendingCount(), kReads);
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, 0);
  Step();
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, KWWWLoader::MAX_WWW_COUNT);
  // With the limit of 15 in flight, 16 minus 15 leaves one request waiting.
  EXPECT_EQ(KWWWLoader::PendingCount(), 1);

  // The download requests in the order they were started.
  const auto started = [&log] {
    std::vector<int> order;
    for (const auto& line : log.Lines()) {
      const std::string marker = "[Request] WWW, ";
      const size_t at = line.message.find(marker);
      if (at == std::string::npos) continue;
      const std::string url = line.message.substr(at + marker.size());
      const size_t slash = url.rfind('/');
      // The text after the last slash is the file name, for example 12.txt. std::stoi reads the
      // leading digits and stops at the dot, which gives 12.
      order.push_back(std::stoi(url.substr(slash + 1)));
    }
    return order;
  };
  std::vector<int> newestFirst;
  // Counts from 15 down to 1. Index 0 is left out because the first request queued is the last to
  // get a slot.
  for (int i = kReads - 1; i >= 1; --i) newestFirst.push_back(i);
  EXPECT_EQ(started(), newestFirst);

  // Read 0 can start only after a running download has freed its slot, so its completion is waited
  // for before it is added to the expected order.
  ASSERT_TRUE(StepUntil([&] { return loaders[0]->IsCompleted(); }));
  newestFirst.push_back(0);
  EXPECT_EQ(started(), newestFirst);
  for (int i = 0; i < kReads; ++i) EXPECT_EQ(TextOf(loaders[i]->Bytes()), std::to_string(i));
  StepFrames(2);
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, 0);
  // With nothing queued or running the monitor routine ends by itself instead of idling on.
  EXPECT_FALSE(KWWWLoader::IsMonitorRunning());
}

TEST_F(ByteLoadersTest, DownloadsStoppedWithTheModuleLeaveNoCountBehind) {
  // Two more than the limit of 15, so when the module goes there are downloads in flight and
  // others still queued.
  for (int i = 0; i < 17; ++i) {
    WriteFile(Streaming() / ("s" + std::to_string(i)), "s");
    KWWWLoader::Load("file://" + (Streaming() / ("s" + std::to_string(i))).string());
  }
  Step();
  ASSERT_EQ(KWWWLoader::WWWLoadingCount, KWWWLoader::MAX_WWW_COUNT);
  ASSERT_TRUE(KWWWLoader::IsMonitorRunning());
  // The application quits: the module's object goes, and its routines with it.
  engine::DestroyImmediate(KResourceModule::Instance()->GetSceneObject());
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, 0);
  EXPECT_FALSE(KWWWLoader::IsMonitorRunning());
}

TEST_F(ByteLoadersTest, QueuedLoadingRunsOneDownloadAtATime) {
  // Has to be set before the loads are made, as it changes how many downloads may run together.
  KResourceModule::LoadByQueue = true;
  std::vector<std::shared_ptr<HotBytesLoader>> loaders;
  for (int i = 0; i < 3; ++i) {
    WriteFile(Streaming() / ("q" + std::to_string(i)), "q");
    loaders.push_back(HotBytesLoader::Load("q" + std::to_string(i), LoaderMode::Async));
  }
  int most = 0;
  ASSERT_TRUE(StepUntil([&] {
    // Sampled on each check of the condition while the loads run. The peak must be exactly 1: a 2
    // would mean overlapping downloads, and a 0 that none was ever seen running.
    most = std::max(most, KWWWLoader::WWWLoadingCount);
    return std::all_of(loaders.begin(), loaders.end(),
                       [](const auto& loader) { return loader->IsCompleted(); });
  }));
  EXPECT_EQ(most, 1);
  for (const auto& loader : loaders) EXPECT_EQ(TextOf(loader->Bytes()), "q");
}

// A read given up early must release the download loader it started and still answer its callback,
// with false.
TEST_F(ByteLoadersTest, AReadReleasedBeforeCompletionGivesBackItsDownload) {
  WriteFile(Streaming() / "early.txt", "early");
  std::vector<bool> calls;
  const auto loader = HotBytesLoader::Load("early.txt", LoaderMode::Async);
  loader->AddCallback([&](bool ok, const LoaderResult&) { calls.push_back(ok); });
  // Only the loader's own count drops here. The local shared pointer keeps the object alive, so
  // its state can still be read after disposal.
  loader->Release();
  ASSERT_TRUE(StepUntil([&] { return loader->IsDisposedFinished(); }));
  ASSERT_TRUE(StepUntil([&] { return loader->IsCompleted(); }));
  EXPECT_EQ(calls, std::vector<bool>{false});
  Collect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
  // Nothing may stay behind in the list of released loaders waiting for disposal either.
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 0);
}

TEST_F(ByteLoadersTest, DownloadLoaderReportsFailuresAndMeasuresSuccess) {
  testing_support::HttpTestServer server;
  // Set before the loads, because the successful case checks that its download carries this
  // priority.
  engine::Application::SetBackgroundLoadingPriority(3);
  struct Case {
    std::string url;
    bool ok;
    std::vector<std::string> errors;
  };
  const std::string missing = (Streaming() / "none.bin").string();
  // One success, one HTTP error status and one file that does not exist. The error lines quote the
  // url or path, so they are built from the same values as the requests.
  const Case cases[] = {
      {server.Url("/bytes"), true, {}},
      {server.Url("/status/404"),
       false,
       {"[KWWWLoader:Error]404 Not Found " + server.Url("/status/404")}},
      {"file://" + missing,
       false,
       {"File " + missing + " Exist State: False", "[KWWWLoader:Error]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    testing_support::LogCapture log;
    const auto [loader, seen] = LoadToTheEnd(c.url);
    ASSERT_TRUE(loader->IsCompleted());
    const std::vector<bool>& calls = seen->calls;
    const std::shared_ptr<engine::http::Download>& delivered = seen->delivered;
    EXPECT_EQ(calls, std::vector<bool>{c.ok});
    EXPECT_EQ(delivered != nullptr, c.ok);
    EXPECT_GE(loader->FinishLoadTime(), loader->BeginLoadTime());
    for (const std::string& error : c.errors) EXPECT_TRUE(log.Contains(error)) << error;
    if (c.ok) {
      const auto size = static_cast<int64_t>(testing_support::HttpTestServer::BinaryBody().size());
      EXPECT_EQ(loader->Size(), size);
      EXPECT_EQ(delivered, loader->Www());
      // The description is the size in units of 1024 bytes, divided as floating point so that a
      // fraction is kept: 1536 bytes would give 1.5 before the K.
      EXPECT_EQ(loader->Desc(), orvessa::Format("{0}K", static_cast<double>(size) / 1024.0));
      EXPECT_GT(loader->LoadSpeed(), 0.0F);
      // Downloads run at the application's background loading priority.
      EXPECT_EQ(loader->Www()->priority, 3);
    } else {
      EXPECT_EQ(loader->LoadSpeed(), 0.0F);
    }
    // A pointer of our own is taken before the release, because the loader drops its download on
    // disposal and the download's state could not be checked through it afterwards.
    const auto www = loader->Www();
    loader->Release();
    Collect();
    EXPECT_EQ(loader->Www(), nullptr);
    // A failed load may have no download to look at.
    if (www) {
      EXPECT_TRUE(www->IsDisposed());
    }
  }
}

// A file url reads only inside the application's readable folders, and an answer over HTTP is
// bounded by the deployment's cap and time-out; each refusal ends the load with nothing and
// the loader's error line, as a failed download does.
TEST_F(ByteLoadersTest, DownloadLoaderReadsOnlyTheAppFoldersAndBoundsItsAnswers) {
  testing_support::HttpTestServer server;
  server.Serve("/eight", "12345678");
  server.Serve("/nine", "123456789");
  orvessa::UpdateRequestSettings capped;
  // The limit is inclusive: the 8-byte answer of /eight passes and the 9-byte answer of /nine is
  // refused.
  capped.maxAnswerBytes = 8;
  const testing_support::ScopedSettings<orvessa::UpdateRequestSettings> cap(capped);
  orvessa::NetworkHttpSettings quick;
  // Short enough that the /hold case ends quickly.
  quick.requestTimeoutSeconds = 0.3;
  const testing_support::ScopedSettings<orvessa::NetworkHttpSettings> timeout(quick);
  WriteFile(Folder() / "outside/secret.txt", "secret");
  WriteFile(Streaming() / "shipped.txt", "shipped");
  WriteFile(Persistent() / "saved.txt", "saved");
  // The link lies inside the streaming folder but leads outside it. Its path looks allowed as
  // text, so it is refused only if links are resolved before the folders are compared.
  fs::create_directory_symlink(Folder() / "outside", Streaming() / "leak");
  struct Case {
    std::string url;
    std::string text;  // "" for a failed load
    std::vector<std::string> errors;
  };
  // The first two files lie in the readable folders. The next three reach the same outside file by
  // its full path, through the link and through a parent step, and the one after them has no full
  // path at all. The last three come from the server.
  const Case cases[] = {
      {"file://" + (Streaming() / "shipped.txt").string(), "shipped", {}},
      {"file://" + (Persistent() / "saved.txt").string(), "saved", {}},
      {"file://" + (Folder() / "outside/secret.txt").string(),
       "",
       {"KWWWLoader: refused the path", "[KWWWLoader:Error]"}},
      {"file://" + (Streaming() / "leak/secret.txt").string(),
       "",
       {"KWWWLoader: refused the path", "[KWWWLoader:Error]"}},
      {"file://" + (Streaming() / "../outside/secret.txt").string(),
       "",
       {"KWWWLoader: refused the path", "[KWWWLoader:Error]"}},
      {"file://outside/secret.txt", "", {"a file url names a full path", "[KWWWLoader:Error]"}},
      {server.Url("/eight"), "12345678", {}},
      {server.Url("/nine"),
       "",
       {"[KWWWLoader:Error]the answer is longer than the limit of 8 bytes " + server.Url("/nine")}},
      {server.Url("/hold"), "", {"[KWWWLoader:Error]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    testing_support::LogCapture log;
    const auto [loader, seen] = LoadToTheEnd(c.url);
    ASSERT_TRUE(loader->IsCompleted());
    const std::vector<bool>& calls = seen->calls;
    const std::shared_ptr<engine::http::Download>& delivered = seen->delivered;
    // An empty expected text stands for failure, so the one flag expected is true exactly when
    // there is text.
    EXPECT_EQ(calls, std::vector<bool>{!c.text.empty()});
    EXPECT_EQ(delivered ? delivered->Text() : std::string(), c.text);
    for (const std::string& error : c.errors) EXPECT_TRUE(log.Contains(error)) << error;
    // A successful load must log no error at all, and a failed one at least one.
    EXPECT_EQ(log.Errors().empty(), !c.text.empty());
    loader->Release();
    Collect();
  }
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
}

// A file found when the load started but gone or broken by the time it is read: the load
// still ends, with nothing, after saying why.
TEST_F(ByteLoadersTest, AFileThatFailsAfterItWasFoundEndsTheLoadWithNothing) {
  const std::string bundleUrl = KResourceModule::BundlesPathRelative() + "broken" + BundleExt();
  // The file is found by its path, so the load starts and fails only when its content is opened as
  // a bundle.
  WriteFile(Streaming() / bundleUrl, "not a bundle");
  WriteFile(Streaming() / "gone.txt", "gone");
  testing_support::LogCapture log;
  std::vector<bool> calls;
  // Both loads report to the same list. Each is expected to add one false, so the order in which
  // they end does not matter.
  const auto record = [&calls](bool ok, const LoaderResult&) { calls.push_back(ok); };

  const auto bundle = NormalBundleLoader::Load(bundleUrl, LoaderMode::Async);
  bundle->AddCallback(record);
  const auto bytes = HotBytesLoader::Load("gone.txt", LoaderMode::Async);
  bytes->AddCallback(record);
  // Removed after Load has found the file but before a frame has run, so the failure happens in
  // the download and not in the search for the file.
  fs::remove(Streaming() / "gone.txt");

  ASSERT_TRUE(StepUntil([&] { return bundle->IsCompleted() && bytes->IsCompleted(); }));
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(calls, (std::vector<bool>{false, false}));
  EXPECT_EQ(bundle->Bundle(), nullptr);
  EXPECT_EQ(bytes->Bytes(), nullptr);
  // The line break after the url requires the message to end its line there, so a longer url would
  // not match.
  EXPECT_TRUE(log.Contains("assetBundle is NULL: " + bundleUrl + "\n"));
  EXPECT_TRUE(log.Contains("File " + (Streaming() / "gone.txt").string() + " Exist State: False"));
  EXPECT_TRUE(log.Contains("[HotBytesLoader]Error Load WWW: gone.txt"));
  bundle->Release();
  bytes->Release();
  Collect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::UnUsesLoaderCount(), 0);
}

TEST_F(ByteLoadersTest, ADownloadReleasedBeforeItStartsReportsTheEarlyRelease) {
  WriteFile(Streaming() / "soon.txt", "soon");
  const std::string url = "file://" + (Streaming() / "soon.txt").string();
  testing_support::LogCapture log;
  std::vector<bool> calls;
  const auto loader =
      KWWWLoader::Load(url, [&calls](bool ok, const LoaderResult&) { calls.push_back(ok); });
  // Released in the same frame as the load, before a step could start the download.
  loader->Release();
  ASSERT_TRUE(StepUntil([&] { return loader->IsCompleted(); }));
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("[KWWWLoader]Too early release: " + url));
  // No collection is called for: the loader finishes its own disposal once it notices the early
  // release.
  EXPECT_TRUE(loader->IsDisposedFinished());
  // The download it ran is freed and the count of downloads in flight is back to 0.
  EXPECT_EQ(loader->Www(), nullptr);
  EXPECT_EQ(KWWWLoader::WWWLoadingCount, 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
}

// The shipped copy inside a mobile package: with the package reader on, a bundle found in the
// application's copy is opened from inside the package, and bytes are read at once.
TEST_F(ByteLoadersTest, TheShippedCopyIsReadThroughThePackageReaderWhenItIsOn) {
  const fs::path package = Folder() / "package";
  const std::string bundleUrl = KResourceModule::BundlesPathRelative() + "p" + BundleExt();
  // The same bundle name with different content: the packaged one inside the package folder,
  // the shipped one in the application's streaming copy.
  for (const std::string file : {"packaged", "shipped"}) {
    const fs::path source = Folder() / ("src-" + file);
    WriteBundleSource(source, R"({"bundles": [{"name": "p", "files": [")" + file + R"(/**"]}]})",
                      {file + "/" + file + ".txt"});
    ASSERT_TRUE(PackBundles(source, loader_test::BundleRoot::Streaming));
    // Both rounds pack to the same path in the streaming folder. The first result is moved into
    // the package folder before the second round writes its own there.
    if (file == "packaged") {
      fs::create_directories((package / bundleUrl).parent_path());
      fs::rename(Streaming() / bundleUrl, package / bundleUrl);
    }
  }
  WriteFile(Streaming() / "data.txt", "data");
  // Installed only after both bundles are in place, so packing is done with the reader off.
  engine::PackageReader::InstallFoldersForTesting(package.string());

  for (const LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const auto bundle = NormalBundleLoader::Load(bundleUrl, mode);
    ASSERT_TRUE(StepUntil([&] { return bundle->IsCompleted(); }));
    ASSERT_NE(bundle->Bundle(), nullptr);
    // This name exists only in the packaged copy, so finding it rules out the bundle in the
    // streaming folder.
    EXPECT_TRUE(bundle->Bundle()->Contains("packaged/packaged.txt"));
    bundle->Release();

    const auto bytes = HotBytesLoader::Load("data.txt", mode);
    // Checked without stepping a frame, in asynchronous mode too: with the reader on, bytes are
    // there when Load returns.
    EXPECT_TRUE(bytes->IsCompleted());
    EXPECT_EQ(TextOf(bytes->Bytes()), "data");
    bytes->Release();
    Collect();
  }
  // Neither mode has left a download loader behind, which fits reads that are done at once.
  EXPECT_EQ(AbstractResourceLoader::GetCount<KWWWLoader>(), 0);
}

}  // namespace
