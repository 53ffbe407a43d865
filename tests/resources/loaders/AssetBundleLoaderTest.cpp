/*
 * Packs small bundles on disk, opens them through AssetBundleLoader and checks what is open, in
 * which order it opened and who still holds it. A load looks up the dependencies in the manifest,
 * takes a loader for them one after another and then opens its own file through a
 * NormalBundleLoader; disposal gives all of that back. Tests pack before they load, because a
 * manifest once read is kept until a forced reload. The fixture records the name of each bundle as
 * it opens, and several tests release and collect to see that no loader is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/helper/Debuger.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "resources/loaders/NormalBundleLoader.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

namespace fs = std::filesystem;
using orvessa::AbstractResourceLoader;
using orvessa::AssetBundleLoader;
using orvessa::LoaderMode;
using orvessa::LoaderResult;
using orvessa::NormalBundleLoader;
using Names = std::vector<std::string>;

// Outcomes a callback saw, in order.
struct Calls {
  // Holds one entry per callback run, at the same index as in bundles, so a callback that ran
  // twice would show as two entries.
  std::vector<bool> ok;
  std::vector<engine::AssetBundle*> bundles;
  // The callback captures this, so the Calls object must stay in place until the loader has
  // completed.
  orvessa::LoaderDelgate Callback() {
    return [this](bool isOk, const LoaderResult& result) {
      ok.push_back(isOk);
      bundles.push_back(result.ObjectAs<engine::AssetBundle>());
    };
  }
};

class AssetBundleLoaderTest : public loader_test::LoaderFixture {
 protected:
  AssetBundleLoaderTest() {
    // Opened() is shared beyond this fixture and the handler captures this, so the destructor has
    // to remove it by the kept id before opened_ is gone.
    openedId_ = engine::AssetBundle::Opened().Add(
        [this](engine::AssetBundle& bundle) { opened_.push_back(bundle.GetName()); });
  }
  ~AssetBundleLoaderTest() override { engine::AssetBundle::Opened().Remove(openedId_); }

  // Bundle "<name>.<ext>" for every name, each holding one text file "<name>/<name>.txt".
  std::string File(const std::string& name) const { return name + BundleExt(); }

  // Packs bundles given as (name, direct dependencies) into `root`.
  void Pack(const std::vector<std::pair<std::string, Names>>& bundles,
            loader_test::BundleRoot root = loader_test::BundleRoot::Streaming) {
    std::string json = R"({"bundles": [)";
    Names files;
    for (size_t i = 0; i < bundles.size(); ++i) {
      const auto& [name, dependencies] = bundles[i];
      json += (i ? "," : "") + std::string(R"({"name": ")") + name + R"(", "files": [")" + name +
              R"(/**"], "dependencies": [)";
      for (size_t d = 0; d < dependencies.size(); ++d) {
        json += (d ? ",\"" : "\"") + dependencies[d] + "\"";
      }
      json += "]}";
      // The whole name is used twice: "a" gives a/a.txt, and "ui/login" gives
      // ui/login/ui/login.txt. Both lie under the pattern written for the bundle above.
      files.push_back(name + "/" + name + ".txt");
    }
    json += "]}";
    // The running number gives each call a source folder of its own, so a second Pack in one test
    // does not mix its files with those of the first.
    const fs::path source = Folder() / ("source-" + std::to_string(packs_++));
    WriteBundleSource(source, json, files);
    ASSERT_TRUE(PackBundles(source, root));
  }

  // Replaces the manifest bundle of `root` by one whose table is `table` (bundle file names).
  void WriteManifest(const engine::bundle_format::DependencyTable& table,
                     loader_test::BundleRoot root = loader_test::BundleRoot::Streaming) {
    // The manifest bundle is the file named after the platform in the bundles folder.
    const fs::path path = BundlesFolder(root) / Platform();
    std::string error;
    auto archive = engine::ZipArchive::OpenFile(path.string(), error);
    ASSERT_TRUE(archive) << error;
    engine::ZipWriter writer;
    // The archive is built anew: the dependency table is replaced and the other entries are copied
    // as they are, so the result still opens as a bundle.
    for (const std::string& entry : archive->EntryNames()) {
      std::vector<uint8_t> bytes;
      if (entry == "assets/AssetBundleManifest.json") {
        const std::string text = engine::bundle_format::WriteDependencyTable(table);
        bytes.assign(text.begin(), text.end());
      } else {
        ASSERT_TRUE(archive->ReadEntry(entry, bytes, error)) << error;
      }
      writer.Add(entry, std::move(bytes));
    }
    // Lets go of the source archive before the same path is written, since some platforms refuse
    // to replace a file that is open.
    archive.reset();
    ASSERT_TRUE(writer.WriteTo(path.string(), error)) << error;
  }

  // The manifest bundle's own name: the platform folder's, lower-cased.
  static std::string ManifestName() { return engine::ascii::ToLower(Platform()); }

  // The manifest bundle stays open between loads, so its name is expected here even when the other
  // bundles have closed.
  static Names OpenBundles() {
    Names names;
    for (engine::AssetBundle* bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
      names.push_back(bundle->GetName());
    }
    return names;
  }

  // Releases with the default delay of 0 and lets the disposal passes run.
  void ReleaseAndCollect(const std::vector<std::shared_ptr<AssetBundleLoader>>& loaders) {
    // Disposing a loader releases the loaders it holds, and those need a pass of their own
    // afterwards. That is why several frames and a final collection follow the releases.
    for (const auto& loader : loaders) loader->Release();
    StepFrames(3);
    orvessa::KResourceModule::Collect();
  }

  Names opened_;
  int openedId_ = 0;
  int packs_ = 0;
};

TEST_F(AssetBundleLoaderTest, DependenciesOpenOneAfterAnotherAndAreShared) {
  Pack({{"a", {"b", "c"}}, {"b", {}}, {"c", {}}, {"d", {"b"}}});
  Calls first;
  Calls second;
  const auto a = AssetBundleLoader::Load(File("a"), first.Callback(), LoaderMode::Async);
  EXPECT_FALSE(a->IsCompleted());
  // The upper-case name finds the loader that is still at work, so this request joins the running
  // load instead of starting another.
  const auto again = AssetBundleLoader::Load(File("A"), second.Callback(), LoaderMode::Async);
  EXPECT_EQ(a, again);
  EXPECT_EQ(a->RefCount(), 2);
  EXPECT_LT(a->Progress(), 1.0F);

  ASSERT_TRUE(StepUntil([&] { return a->IsCompleted(); }));
  ASSERT_NE(a->Bundle(), nullptr);
  EXPECT_EQ(a->Progress(), 1.0F);
  EXPECT_EQ(first.ok, std::vector<bool>{true});
  EXPECT_EQ(first.bundles, std::vector<engine::AssetBundle*>{a->Bundle()});
  EXPECT_EQ(second.ok, std::vector<bool>{true});
  // The manifest bundle first, then b, c and a itself, each once.
  ASSERT_EQ(opened_.size(), 4U);
  const Names order(opened_.begin() + 1, opened_.end());
  EXPECT_EQ(order, (Names{File("b"), File("c"), File("a")})) << opened_[0];

  const auto d = AssetBundleLoader::Load(File("d"), {}, LoaderMode::Sync);
  ASSERT_TRUE(d->IsCompleted());
  EXPECT_NE(d->Bundle(), nullptr);
  const auto b = AbstractResourceLoader::FindLoader(File("b"), AssetBundleLoader::kTypeName);
  ASSERT_NE(b, nullptr);
  // One reference comes from a and one from d, because loading d took the loader that a had
  // already obtained. The counts of 4 stand for a, b, c and d; the manifest bundle is not among
  // them.
  EXPECT_EQ(b->RefCount(), 2);
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetBundleLoader>(), 4);
  EXPECT_EQ(AbstractResourceLoader::GetCount<NormalBundleLoader>(), 4);
}

TEST_F(AssetBundleLoaderTest, LetterCaseOfTheUrlNeverMakesASecondLoader) {
  Pack({{"ui/login", {}}});
  const std::string lower = "ui/login" + BundleExt();
  std::string upper = "UI/Login" + BundleExt();
  // Upper-cases the last BundleExt().size() characters in place, so that the extension differs in
  // case as well as the name.
  std::transform(upper.end() - static_cast<long>(BundleExt().size()), upper.end(),
                 upper.end() - static_cast<long>(BundleExt().size()), ::toupper);

  const auto loader = AssetBundleLoader::Load(upper, {}, LoaderMode::Sync);
  EXPECT_EQ(loader->Url(), lower);
  EXPECT_EQ(loader->RelativeResourceUrl(), lower);
  ASSERT_NE(loader->Bundle(), nullptr);
  EXPECT_EQ(AssetBundleLoader::Load(lower, {}, LoaderMode::Sync), loader);
  EXPECT_EQ(loader->RefCount(), 2);
  // The file loader is keyed by the bundle's path under the platform's bundles folder.
  EXPECT_NE(
      AbstractResourceLoader::FindLoader(orvessa::KResourceModule::BundlesPathRelative() + lower,
                                         NormalBundleLoader::kTypeName),
      nullptr);
  // The number after the slash matches the reference count of 2 checked above.
  EXPECT_EQ(loader->ToString(), "AssetBundleLoader[" + std::to_string(loader->currentId()) + "/2]");
}

TEST_F(AssetBundleLoaderTest, OnlyTheBundlesOwnFileDecidesFailure) {
  Pack({{"a", {"b"}}, {"b", {}}});
  // Only the file goes; the manifest still names b as a dependency of a, so the load has to try it
  // and cope with the failure.
  fs::remove(BundlesFolder(loader_test::BundleRoot::Streaming) / File("b"));
  for (const LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // A capture for each round, so that the second round cannot pass on a message logged in the
    // first.
    testing_support::LogCapture log;
    Calls withMissingDependency;
    const auto a = AssetBundleLoader::Load(File("a"), withMissingDependency.Callback(), mode);
    ASSERT_TRUE(StepUntil([&] { return a->IsCompleted(); }));
    EXPECT_EQ(withMissingDependency.ok, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("[Not Found] StreamingAssetsPath Url Resource: "));

    Calls missing;
    // The mode's number is added to the name, which gives each round a missing url of its own.
    const auto none = AssetBundleLoader::Load(
        File("nothing") + std::to_string(static_cast<int>(mode)), missing.Callback(), mode);
    ASSERT_TRUE(StepUntil([&] { return none->IsCompleted(); }));
    EXPECT_EQ(missing.ok, std::vector<bool>{false});
    EXPECT_EQ(missing.bundles, std::vector<engine::AssetBundle*>{nullptr});
    EXPECT_TRUE(none->IsError());
    EXPECT_EQ(none->Bundle(), nullptr);
    // Without this the next round would get the loader of a that is already complete, and its mode
    // would never be put to use.
    ReleaseAndCollect({a, none});
    EXPECT_EQ(AbstractResourceLoader::GetCount<AssetBundleLoader>(), 0);
  }
}

TEST_F(AssetBundleLoaderTest, DisposalDestroysRecordedAssetsAndReleasesDependencies) {
  Pack({{"a", {"b"}}, {"b", {}}, {"c", {"b"}}});
  const auto a = AssetBundleLoader::Load(File("a"), {}, LoaderMode::Sync);
  const auto c = AssetBundleLoader::Load(File("c"), {}, LoaderMode::Sync);
  // A Ref turns false once its object is destroyed, so the test can watch the asset without
  // keeping it alive.
  engine::Ref<engine::Object> asset(a->Bundle()->LoadAsset("a/a.txt"));
  ASSERT_TRUE(asset);
  // A recorded asset is destroyed together with the loader. The null pushed next must be accepted
  // and must not upset the disposal.
  a->PushLoadedAsset(asset.Get());
  a->PushLoadedAsset(nullptr);
  // Sprite atlases are the sprite manager's: never recorded, never destroyed with the bundle.
  engine::Ref<engine::Object> atlas(
      engine::ObjectStore::Current()->Create<engine::SpriteAtlas>("icons", "Icons"));
  a->PushLoadedAsset(atlas.Get());

  ReleaseAndCollect({a});
  EXPECT_TRUE(a->IsDisposedFinished());
  EXPECT_FALSE(asset);
  EXPECT_TRUE(atlas);
  // b is still held by c; a's own file is closed.
  EXPECT_EQ(OpenBundles(), (Names{File("b"), File("c"), ManifestName()}));
  // c was the last holder of b, so releasing c closes both files and leaves just the manifest
  // bundle.
  ReleaseAndCollect({c});
  EXPECT_EQ(OpenBundles(), Names{ManifestName()});
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetBundleLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<NormalBundleLoader>(), 0);
}

TEST_F(AssetBundleLoaderTest, ALoaderReleasedBeforeCompletionGivesBackWhatItObtained) {
  Pack({{"a", {"b", "c"}}, {"b", {}}, {"c", {}}});
  Calls calls;
  const auto a = AssetBundleLoader::Load(File("a"), calls.Callback(), LoaderMode::Async);
  a->Release();
  // Disposed by the first pass while its dependencies are still opening.
  ASSERT_TRUE(StepUntil([&] { return a->IsDisposedFinished(); }));
  // Disposal and completion are separate states, and here disposal comes first. The load still
  // runs to its end, reports failure to the callback and gives back the b and c it had obtained.
  EXPECT_FALSE(a->IsCompleted());
  ASSERT_TRUE(StepUntil([&] { return a->IsCompleted(); }));
  EXPECT_EQ(calls.ok, std::vector<bool>{false});
  // The loaders given back at completion need passes of their own, so more frames run before the
  // counts are checked.
  StepFrames(5);
  orvessa::KResourceModule::Collect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetBundleLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<NormalBundleLoader>(), 0);
  EXPECT_EQ(OpenBundles(), Names{ManifestName()});
  // Nothing is left half-open: the bundle opens again on request.
  const auto reopened = AssetBundleLoader::Load(File("a"), {}, LoaderMode::Sync);
  EXPECT_NE(reopened->Bundle(), nullptr);
}

TEST_F(AssetBundleLoaderTest, AManifestCycleIsReportedAndEveryLoadStillCompletes) {
  Pack({{"a", {"b"}}, {"b", {}}, {"c", {}}, {"d", {}}});
  // a -> b -> c -> a, and c also needs d, which is outside the cycle.
  WriteManifest({{File("a"), {File("b")}},
                 {File("b"), {File("c")}},
                 {File("c"), {File("a"), File("d")}},
                 {File("d"), {}}});
  for (const LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
    SCOPED_TRACE(static_cast<int>(mode));
    testing_support::LogCapture log;
    std::vector<std::shared_ptr<AssetBundleLoader>> loaders;
    for (const char* name : {"a", "b", "c"})
      loaders.push_back(AssetBundleLoader::Load(File(name), {}, mode));
    // Waits for all three together, since each depends on the next. If the cycle were not cut,
    // they would wait for one another and StepUntil would fail the test.
    ASSERT_TRUE(StepUntil([&] {
      return std::all_of(loaders.begin(), loaders.end(),
                         [](const auto& loader) { return loader->IsCompleted(); });
    }));
    for (const auto& loader : loaders) EXPECT_NE(loader->Bundle(), nullptr) << loader->Url();
    EXPECT_TRUE(log.Contains("[AssetBundleLoader]Dependency cycle: "));
    // d, outside the cycle, is opened for c.
    EXPECT_NE(AbstractResourceLoader::FindLoader(File("d"), AssetBundleLoader::kTypeName), nullptr);
    ReleaseAndCollect(loaders);
    // The chain from a through b and c to d is longer than in the other tests and each link can
    // need its own pass, hence the extra frames.
    StepFrames(2);
    orvessa::KResourceModule::Collect();
    EXPECT_EQ(AbstractResourceLoader::GetCount<AssetBundleLoader>(), 0);
    EXPECT_EQ(OpenBundles(), Names{ManifestName()});
  }
}

TEST_F(AssetBundleLoaderTest, AForcedManifestReloadReadsTheHotUpdateCopy) {
  Pack({{"a", {}}, {"b", {}}});
  AssetBundleLoader::PreLoadManifest(false);
  ASSERT_NE(AssetBundleLoader::_assetBundleManifest(), nullptr);
  EXPECT_EQ(AssetBundleLoader::_assetBundleManifest()->GetAllDependencies(File("a")), Names{});
  // Watches the first manifest bundle, so the test can see below that the forced reload destroys
  // it.
  engine::Ref<engine::AssetBundle> shipped(AssetBundleLoader::_mainAssetBundle());

  // This copy differs in one point, a now needs b, so the dependencies of a tell which of the two
  // manifests was read.
  Pack({{"a", {"b"}}, {"b", {}}}, loader_test::BundleRoot::Persistent);
  // Without force, a manifest that is already held is kept, so the new copy changes nothing yet.
  AssetBundleLoader::PreLoadManifest(false);
  EXPECT_EQ(AssetBundleLoader::_assetBundleManifest()->GetAllDependencies(File("a")), Names{});
  // The forced call reads again and now finds the persistent copy ahead of the streaming one.
  // Bundle and manifest pointers taken earlier must not be used after this.
  AssetBundleLoader::PreLoadManifest(true);
  EXPECT_FALSE(shipped);
  ASSERT_NE(AssetBundleLoader::_assetBundleManifest(), nullptr);
  EXPECT_EQ(AssetBundleLoader::_assetBundleManifest()->GetAllDependencies(File("a")),
            Names{File("b")});
  // The byte loader of the manifest is released at once and goes with the next collection.
  orvessa::KResourceModule::Collect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<orvessa::HotBytesLoader>(), 0);
}

TEST_F(AssetBundleLoaderTest, AMissingManifestFailsTheAssertionAndLoadsStillEnd) {
  Pack({{"a", {}}});
  fs::remove(BundlesFolder(loader_test::BundleRoot::Streaming) / Platform());
  testing_support::LogCapture log;
  // A load reports the assertion and opens the bundle without dependencies.
  for (int request = 0; request < 2; ++request) {
    Calls calls;
    const auto a = AssetBundleLoader::Load(File("a"), calls.Callback(), LoaderMode::Async);
    ASSERT_TRUE(StepUntil([&] { return a->IsCompleted(); }));
    EXPECT_EQ(calls.ok, std::vector<bool>{true});
  }
  // One line covers both requests: the first loader is never released, so it answers the second
  // request too. The flag checked next is set even though no manifest could be read.
  EXPECT_EQ(log.CountContaining("Assert Failed! manifest bundle not loaded"), 1);
  EXPECT_TRUE(AssetBundleLoader::_hasPreloadAssetBundleManifest());
  // Called directly, the forced reload lets the assertion out as an exception, whereas the load
  // above logged it and went on without dependencies.
  EXPECT_THROW(AssetBundleLoader::PreLoadManifest(true), orvessa::AssertFailedException);
}

TEST_F(AssetBundleLoaderTest, ScriptsLoadBundlesAndHearOfThemInTheirCallback) {
  Pack({{"ui/login", {"common"}}, {"common", {}}});
  // The order matters: subsystems register first, then the shared list is installed into the new
  // state, and after that a chunk can use the loader types by name.
  orvessa::app::RegisterSubsystems();
  lua::LuaState state;
  orvessa::ScriptBindingList::Shared().InstallInto(state);
  // The raw string is closed and reopened to put the bundle extension into the two urls. Sync mode
  // is needed because the chunk reads heard right after Load, so the callback must have run by
  // then.
  const auto results = testing_support::RunChunk(state, R"(
    local heard
    local loader = AssetBundleLoader.Load('UI/Login)" + BundleExt() +
                                                            R"(', function(ok, bundle)
      heard = {ok, bundle}
    end, LoaderMode.Sync)
    local dependency = AbstractResourceLoader.FindLoader('common)" +
                                                            BundleExt() + R"(',
                                                         'AssetBundleLoader')
    local result = {heard[1], heard[2] == loader.Bundle, loader.Url, loader.RefCount,
                    dependency ~= nil, AssetBundleLoader._hasPreloadAssetBundleManifest}
    loader:Release()
    return table.unpack(result)
  )");
  ASSERT_EQ(results.size(), 6U);
  EXPECT_TRUE(results[0].AsBool());
  // Scripts are handed the bundle itself as the second callback argument, and it compares equal to
  // the loader's Bundle property.
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "ui/login" + BundleExt());
  // The count was read into the table before the chunk called Release, so it still shows the
  // script's one reference.
  EXPECT_EQ(results[3].AsInteger(), 1);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  // The script's Release gave up that reference, so these passes must clear both ui/login and the
  // common bundle it depended on.
  StepFrames(2);
  orvessa::KResourceModule::Collect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetBundleLoader>(), 0);
}

}  // namespace
