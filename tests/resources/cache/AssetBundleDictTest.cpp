/*
 * Tests an index that maps asset paths to bundles, opens those bundles and loads assets through
 * them, from C++ and from scripts. A test packs small real bundles with the index texts it needs,
 * reads the index at once with LoadABDict or over several frames with LoadABDictAync, and then
 * looks at names, open bundles, loader counts and log lines. Short names are there after the
 * queued reading, not after the immediate one. The index is static, so the fixture clears it
 * before and after a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/AppDefine.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "resources/loaders/KResourceModule.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::AssetBundleDict;
using orvessa::AssetFileLoader;

// What an asset of the shared bundles holds: a text asset's text, the name of a template's
// one child.
std::string ContentOf(engine::Object* asset) {
  // A null asset fails both casts and ends in the fallback text, which equals no path, so a failed
  // load shows up as an ordinary mismatch.
  if (const auto* text = dynamic_cast<const engine::TextAsset*>(asset)) return text->GetText();
  if (const auto* root = dynamic_cast<const engine::SceneObject*>(asset)) {
    const engine::Transform* transform = root->GetTransform();
    if (transform->ChildCount() == 1) return transform->GetChild(0)->GetSceneObject()->GetName();
  }
  return "<no text asset or template>";
}

// The index files written by each test and packed by the real packer, beside four shared
// bundles whose assets hold their own paths (the ".prefab" templates as their child's name):
//   shared/ui   prefabs/ui/loginui.prefab, prefabs/ui/bagui.prefab
//   shared/fx   effects/fire.prefab, effects/smoke.prefab
//   uifonts     fonts/main.txt
//   late        late/thing.txt
class AssetBundleDictTest : public loader_test::AssetLoaderFixture {
 protected:
  AssetBundleDictTest() {
    AssetBundleDict::Clear();
    // Goes into the same list as the end of the queued reading, so that a test can compare the
    // order of the two.
    orvessa::SetAssetCacheInitedHook([this] { events_.push_back("inited"); });
    // Puts a small Events table in the place of the script event sender: the values of the
    // progress event are kept in order, and events of other names are dropped.
    testing_support::RunChunk(Lua(), R"(
      pulses = {}
      Events = { Emit = function(self, name, value)
        if name == 'EUI.Down.PulseStepUpdate' then pulses[#pulses + 1] = value end
      end })");
    // AssetBundleDict::Clear writes to the log itself, and the tests count log lines, so the log
    // is emptied last.
    log_.Clear();
  }
  ~AssetBundleDictTest() override {
    AssetBundleDict::Clear();
    // The hook holds this, so it is replaced before events_ goes.
    orvessa::SetAssetCacheInitedHook({});
    // Comes after Clear, which lets go of the bundles' loaders; collected earlier, they would
    // still be held.
    CollectAll();
    testing_support::RunChunk(Lua(), "Events = nil pulses = nil");
    engine::Resources::SetFolder("");
  }

  // Packs the shared bundles and the index files that are given.
  bool Pack(const std::optional<std::string>& abdict,
            const std::optional<std::string>& prefabUrls = std::nullopt) {
    const std::filesystem::path source = Folder() / "index-source";
    std::string bundles = R"(
      {"name": "shared/ui", "files": ["prefabs/ui/**"]},
      {"name": "shared/fx", "files": ["effects/**"]},
      {"name": "uifonts", "files": ["fonts/**"]},
      {"name": "late", "files": ["late/**"]})";
    // An index that is not given is left out of the bundle list as well, so reading it fails. The
    // tests of failed reads depend on that.
    if (abdict) {
      // Each added entry brings its own leading comma, which keeps the JSON list valid with
      // neither, one or both of the indexes.
      bundles += R"(, {"name": "abdict.txt", "files": ["abdict.txt"]})";
      WriteFile(source / "abdict.txt", *abdict);
    }
    if (prefabUrls) {
      bundles += R"(, {"name": "aprefurldict.txt", "files": ["aprefurldict.txt"]})";
      WriteFile(source / "aprefurldict.txt", *prefabUrls);
    }
    WriteBundleSource(
        source, R"({"bundles": [)" + bundles + "]}",
        {"prefabs/ui/loginui.prefab", "prefabs/ui/bagui.prefab", "effects/fire.prefab",
         "effects/smoke.prefab", "fonts/main.txt", "late/thing.txt"});
    // These four names are also in the list given to WriteBundleSource, so the templates are
    // written after it and before the packing. The one child is named after the path, which is
    // what ContentOf reads back.
    for (const char* path : {"prefabs/ui/loginui.prefab", "prefabs/ui/bagui.prefab",
                             "effects/fire.prefab", "effects/smoke.prefab"}) {
      WriteFile(source / path,
                std::string(R"({"format": 1, "root": {"name": "Root", "children": [{"name": ")") +
                    path + R"("}]}})");
    }
    return PackBundles(source, loader_test::BundleRoot::Streaming);
  }

  // Runs the queued reading to its end, a frame at a time; false when it has not ended after
  // a generous number of frames.
  bool RunQueuedReading() {
    bool finished = false;
    orvessa::KResourceModule::StartLoaderRoutine(AssetBundleDict::LoadABDictAync([&] {
      events_.push_back("finished");
      finished = true;
    }));
    // The loop stops at the frame in which the callback ran, so the 200 frames are a limit for a
    // reading that hangs and not a waiting time.
    for (int frame = 0; frame < 200 && !finished; ++frame) Step();
    return finished;
  }

  // The bundle-only loader the index would hold for a bundle, or null.
  static std::shared_ptr<AbstractResourceLoader> BundleLoader(const std::string& bundleName) {
    // Loaders and open bundles are found by bundle name plus ending, while the index holds the
    // bare name; shared/ui has to be extended before either lookup.
    return AbstractResourceLoader::FindLoader(bundleName + BundleExt(), AssetFileLoader::kTypeName);
  }

  // The engine's open bundle of that index name, or null.
  static engine::AssetBundle* OpenBundle(const std::string& bundleName) {
    return engine::AssetBundle::FindLoaded(bundleName + BundleExt());
  }

  static std::vector<int64_t> Pulses() {
    std::vector<int64_t> pulses;
    const lua::Value table = Global("pulses");
    // Lua lists count from 1, so the loop includes the length itself.
    for (int i = 1; i <= table.AsTable().Length(); ++i) {
      pulses.push_back(table.AsTable().Get(static_cast<int64_t>(i)).AsInteger());
    }
    return pulses;
  }

  std::vector<std::string> events_;
};

TEST_F(AssetBundleDictTest, ImmediateReadingOpensEachBundleOnceAndLoadsByFileName) {
  // 300 paths in one bundle, a path listed twice (the later record wins), blank records and
  // doubled separators, a carriage return around a bundle name and a record too short.
  std::string abdict = "prefabs/ui/loginui.prefab|shared/fx\n\n";
  // These paths are records only, with no such files in the bundle. Together with loginui below
  // they make 301 records for shared/ui, which must still be opened a single time.
  for (int i = 0; i < 300; ++i)
    abdict += "prefabs/ui/extra" + std::to_string(i) + ".prefab|shared/ui\n";
  // Split at the separators this gives the path, an empty part, shared/ui and ignored. The empty
  // part is dropped, which makes shared/ui the second field, and the field after it is not used.
  abdict += "prefabs/ui/loginui.prefab||shared/ui|ignored\r\n";
  // The spaces around the bundle name have to be trimmed, or the lookup would not give shared/fx.
  abdict += "effects/fire.prefab| shared/fx \n";
  abdict += "effects/orphan.prefab\n";
  ASSERT_TRUE(Pack(abdict));

  AssetBundleDict::LoadABDict();

  EXPECT_EQ(AssetBundleDict::GetBundleName("prefabs/ui/loginui.prefab"), "shared/ui");
  EXPECT_EQ(AssetBundleDict::GetBundleName("effects/fire.prefab"), "shared/fx");
  EXPECT_EQ(AssetBundleDict::GetBundleName("prefabs/ui/extra299.prefab"), "shared/ui");
  EXPECT_FALSE(AssetBundleDict::HasKey("effects/orphan.prefab"));
  EXPECT_TRUE(log_.Contains("skipped a record with 1 of its 2 fields: effects/orphan.prefab"));
  EXPECT_EQ(log_.CountContaining("-- Init bundle:shared/ui"), 1);
  EXPECT_EQ(log_.CountContaining("-- Init bundle:shared/fx"), 1);
  ASSERT_NE(BundleLoader("shared/ui"), nullptr);
  // The index holds a bundle once, however many paths lead to it.
  EXPECT_EQ(BundleLoader("shared/ui")->RefCount(), 1);
  // The load confirms which record won: shared/fx, named by the first record, has no loginui
  // template in it.
  EXPECT_EQ(ContentOf(AssetBundleDict::LoadAsset("prefabs/ui/loginui.prefab")),
            "prefabs/ui/loginui.prefab");
  EXPECT_EQ(ContentOf(AssetBundleDict::LoadAsset("effects/fire.prefab")), "effects/fire.prefab");
  // The immediate reading registers no short names; the text's loader went back.
  EXPECT_EQ(AssetBundleDict::FindPrefabFull("loginui"), "");
  // The loader can still be found but has no holder left, as its text is needed only while the
  // records are read.
  EXPECT_EQ(BundleLoader("abdict.txt")->RefCount(), 0);
  EXPECT_TRUE(Pulses().empty());
}

TEST_F(AssetBundleDictTest, QueuedReadingOpensBundlesOnePerFrameThenReadsTemplateNames) {
  std::string abdict;
  for (int i = 0; i < 300; ++i)
    abdict += "prefabs/ui/extra" + std::to_string(i) + ".prefab|shared/ui\n";
  abdict +=
      "prefabs/ui/loginui.prefab|shared/ui\n"
      "prefabs/ui/bagui.prefab|shared/ui\n"
      "prefabs/ui/deep/bagui.prefab|shared/ui\n"
      "effects/fire.prefab|shared/fx\n"
      "late/thing.txt|shared/fx\n";
  // The first field tells the kinds apart: 0 is followed by a path and its bundle, 1 by a short
  // name and its path. late/thing.txt and fireshort come twice to show that the first record stays
  // in this index, the reverse of abdict.txt, where a later bundle replaces an earlier one.
  const std::string prefabUrls =
      "0|late/thing.txt|late\n"
      "0|late/thing.txt|shared/ui\n"
      "1|fireshort|effects/fire.prefab\n"
      "1|fireshort|effects/smoke.prefab\n"
      "1|loginui|effects/smoke.prefab\n"
      "1|toofew\n";
  ASSERT_TRUE(Pack(abdict, prefabUrls));
  // The interface log level lets the reading name each bundle it opens.
  orvessa::AppDefine::UILog = 1;

  ASSERT_TRUE(RunQueuedReading());

  // Each bundle opened once, waited on with pulses; the cache was marked before the call.
  EXPECT_EQ(log_.CountContaining("-- Try load bundle:shared/ui"), 1);
  EXPECT_EQ(log_.CountContaining("-- Try load bundle:shared/fx"), 1);
  EXPECT_EQ(BundleLoader("shared/ui")->RefCount(), 1);
  EXPECT_EQ(events_, (std::vector<std::string>{"inited", "finished"}));
  const std::vector<int64_t> pulses = Pulses();
  // Needed beside the loop, which would pass without checking anything if no pulse had been sent.
  EXPECT_FALSE(pulses.empty());
  for (int64_t pulse : pulses) EXPECT_EQ(pulse, 2);

  struct Lookup {
    std::string shortName;
    std::string fullPath;
  };
  for (const Lookup& c : std::vector<Lookup>{
           {"loginui", "prefabs/ui/loginui.prefab"},  // from "abdict.txt": not replaced
           {"LoginUI", "prefabs/ui/loginui.prefab"},  // any letter case
           {"bagui", "prefabs/ui/bagui.prefab"},      // the first path for the name stays
           {"fireshort", "effects/fire.prefab"},      // first record of "aprefurldict.txt"
           {"Late/Thing.TXT", "late/thing.txt"},      // a listed path is its own full path
           {"unknown", ""},
           {"toofew", ""}}) {
    EXPECT_EQ(AssetBundleDict::FindPrefabFull(c.shortName), c.fullPath) << c.shortName;
  }
  EXPECT_TRUE(log_.Contains("skipped a record with 2 of its 3 fields: 1|toofew"));
  // "aprefurldict.txt" is asked first, and its first record wins.
  EXPECT_EQ(AssetBundleDict::GetBundleName("late/thing.txt"), "late");
  // The other two bundles named for this path, shared/fx and shared/ui, do not hold the file, so
  // the load works only if late was chosen.
  EXPECT_EQ(ContentOf(AssetBundleDict::LoadAsset("late/thing.txt")), "late/thing.txt");
}

TEST_F(AssetBundleDictTest, AFailedReadIsReportedAndTheReadingStillEnds) {
  ASSERT_TRUE(Pack(std::nullopt));
  // Put in directly from text, with no index file behind it, so that there is a record which a
  // failed reading could lose.
  AssetBundleDict::LoadAssetPathDict("effects/fire.prefab|shared/fx\n");

  AssetBundleDict::LoadABDict();
  EXPECT_EQ(AssetBundleDict::GetBundleName("effects/fire.prefab"), "shared/fx");

  // Code that waits for the end must hear of it even when neither text can be read, or it would
  // wait forever. The record from before has to outlast this reading too.
  ASSERT_TRUE(RunQueuedReading());
  EXPECT_EQ(events_, (std::vector<std::string>{"inited", "finished"}));
  EXPECT_TRUE(log_.Contains("Cannot read the bundle index abdict.txt"));
  EXPECT_TRUE(log_.Contains("Cannot read the template index aprefurldict.txt"));
  EXPECT_EQ(AssetBundleDict::GetBundleName("effects/fire.prefab"), "shared/fx");
}

TEST_F(AssetBundleDictTest, TheFontBundleIsNeverOpened) {
  ASSERT_TRUE(Pack("fonts/main.txt|uifonts\n"));
  AssetBundleDict::LoadABDict();
  ASSERT_TRUE(RunQueuedReading());
  // The path is known although its bundle was left closed by both readings. The loads below give
  // null and do not open the bundle on demand, as they would for an ordinary one.
  EXPECT_TRUE(AssetBundleDict::HasKey("fonts/main.txt"));
  EXPECT_EQ(AssetBundleDict::LoadAsset("fonts/main.txt"), nullptr);
  EXPECT_TRUE(log_.Contains("-- Load null:fonts/main.txt _assetbundleDict not found uifonts"));
  EXPECT_EQ(AssetBundleDict::LoadAssetAsync("fonts/main.txt"), nullptr);
  // No loader was even made, in contrast to a bundle that was tried and failed, which leaves one
  // with a count of 0.
  EXPECT_EQ(BundleLoader("uifonts"), nullptr);
  EXPECT_EQ(OpenBundle("uifonts"), nullptr);
}

TEST_F(AssetBundleDictTest, AnAssetWhoseBundleIsClosedOpensItOnce) {
  ASSERT_TRUE(Pack(std::nullopt));
  // Gives each bundle name once, in the order of first use: four records make three names, as
  // shared/fx comes twice. It opens none of them, so shared/fx is opened by hand next and
  // shared/ui stays closed.
  EXPECT_EQ(AssetBundleDict::LoadAssetPathDict("prefabs/ui/bagui.prefab|shared/ui\n"
                                               "effects/fire.prefab|shared/fx\n"
                                               "effects/smoke.prefab|shared/fx\n"
                                               "late/none.txt|missing\n"),
            (std::vector<std::string>{"shared/ui", "shared/fx", "missing"}));
  AssetBundleDict::InitAssetBundle("shared/fx");
  log_.Clear();

  // The bundle is known but closed, so this load warns, lists the bundle that is open, opens
  // shared/ui and still delivers the asset.
  EXPECT_EQ(ContentOf(AssetBundleDict::LoadAsset("prefabs/ui/bagui.prefab")),
            "prefabs/ui/bagui.prefab");
  EXPECT_TRUE(log_.Contains("-- Not found shared/ui loader:False"));
  EXPECT_TRUE(
      log_.Contains("-- shared/fx False 9 / 9 = shared/fx" + BundleExt() + " (AssetBundle)"));
  EXPECT_EQ(log_.CountContaining("-- Init bundle:shared/ui"), 1);
  // Open now: no warning the second time.
  log_.Clear();
  EXPECT_NE(AssetBundleDict::LoadAsset("prefabs/ui/bagui.prefab"), nullptr);
  EXPECT_FALSE(log_.Contains("-- Not found"));

  // A bundle that cannot be opened gives null, and holds no loader.
  EXPECT_EQ(AssetBundleDict::LoadAsset("late/none.txt"), nullptr);
  EXPECT_TRUE(log_.Contains("-- Load null:late/none.txt _assetbundleDict not found missing"));
  EXPECT_EQ(AssetBundleDict::LoadAssetAsync("late/none.txt"), nullptr);
  // The failed attempt did make a loader; a count of 0 shows that it was let go again and can be
  // collected.
  ASSERT_NE(BundleLoader("missing"), nullptr);
  EXPECT_EQ(BundleLoader("missing")->RefCount(), 0);

  // The asynchronous load opens a closed bundle at once and delivers on a later frame.
  const std::shared_ptr<engine::AssetBundleRequest> request =
      AssetBundleDict::LoadAssetAsync("effects/smoke.prefab");
  ASSERT_NE(request, nullptr);
  // The asset arrives while frames run and not with the call, and three frames are enough for it.
  StepFrames(3);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(ContentOf(request->Asset()), "effects/smoke.prefab");
}

TEST_F(AssetBundleDictTest, ClearClosesTheBundlesAndShortNamesWaitForTheQueuedReading) {
  ASSERT_TRUE(Pack("prefabs/ui/loginui.prefab|shared/ui\n"));
  ASSERT_TRUE(RunQueuedReading());
  EXPECT_EQ(AssetBundleDict::FindPrefabFull("loginui"), "prefabs/ui/loginui.prefab");

  AssetBundleDict::Clear();
  EXPECT_TRUE(log_.Contains("!!!! AssetBundleDict Clear"));
  // The records are gone at once. The bundle itself is checked only after CollectAll, when the
  // loader that was let go has been collected.
  EXPECT_FALSE(AssetBundleDict::HasKey("prefabs/ui/loginui.prefab"));
  CollectAll();
  EXPECT_EQ(OpenBundle("shared/ui"), nullptr);

  AssetBundleDict::LoadABDict();
  // Clear leaves the index usable: the next reading fills it and opens the bundle again.
  EXPECT_NE(OpenBundle("shared/ui"), nullptr);
  EXPECT_EQ(AssetBundleDict::FindPrefabFull("loginui"), "");
  // Runs over an index that is already filled and whose bundle is already open, and still has to
  // add the short names.
  ASSERT_TRUE(RunQueuedReading());
  EXPECT_EQ(AssetBundleDict::FindPrefabFull("loginui"), "prefabs/ui/loginui.prefab");
}

TEST_F(AssetBundleDictTest, TheLauncherIndexComesFromTheBuiltInResources) {
  ASSERT_TRUE(Pack(std::nullopt));
  // Points the built-in resources at a folder of this test that has no launcher index yet, so the
  // first load can only log that and leave the index as it was.
  engine::Resources::SetFolder((Folder() / "resources").string());

  AssetBundleDict::LoadLauncher();
  EXPECT_TRUE(log_.Contains("No built-in launcher index alauncherdict"));
  EXPECT_FALSE(AssetBundleDict::HasKey("effects/fire.prefab"));

  WriteFile(Folder() / "resources" / "alauncherdict.txt",
            "effects/fire.prefab|shared/fx\nfonts/main.txt|uifonts\n");
  // The failure is not remembered: once the file is there, the same call reads it. The resource is
  // asked for by its name without the .txt ending.
  AssetBundleDict::LoadLauncher();
  EXPECT_NE(OpenBundle("shared/fx"), nullptr);
  // The rule for the font bundle holds for the launcher index as well.
  EXPECT_EQ(OpenBundle("uifonts"), nullptr);
  EXPECT_EQ(ContentOf(AssetBundleDict::LoadAsset("effects/fire.prefab")), "effects/fire.prefab");
}

TEST_F(AssetBundleDictTest, ScriptsReadAndLoadThroughTheIndex) {
  ASSERT_TRUE(Pack("prefabs/ui/loginui.prefab|shared/ui\n", "0|late/thing.txt|late\n"));
  // The raw literal passes \n on to Lua, which turns it into a line break, so the text holds two
  // records. Both name shared/fx, hence one name in the list. done is a global and not a local so
  // that the frame loop below can read it after the chunk has ended.
  const std::vector<lua::Value> results = testing_support::RunChunk(Lua(), R"(
    local names = AssetBundleDict.LoadAssetPathDict('effects/fire.prefab|shared/fx\nb|shared/fx')
    done = false
    local handle = AssetBundleDict.LoadABDictAync(function() done = true end)
    return #names, names[1], AssetBundleDict.DataSplitVertical, AssetBundleDict.GetLauncherDictPath(),
           math.type(handle), AssetBundleDict.LoadAssetAsync('nothing/here', nil)
  )");
  // The asynchronous load stands last in the return list, where all its results would be kept, so
  // six values also mean that it gave exactly one, a nil, for a path the index does not hold.
  ASSERT_EQ(results.size(), 6U);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsString(), "shared/fx");
  EXPECT_EQ(results[2].AsString(), "|");
  EXPECT_EQ(results[3].AsString(), "alauncherdict");
  EXPECT_EQ(results[4].AsString(), "integer");
  EXPECT_TRUE(results[5].IsNil());
  // The handle returned to the script is not needed to wait; the frames go on until the callback
  // has set done.
  for (int frame = 0; frame < 200 && !Global("done").AsBool(); ++frame) Step();
  EXPECT_TRUE(Global("done").AsBool());

  // Has to come after the queued reading: the bundle of late/thing.txt is named only in the
  // template index, and the short name is found in any letter case only once that reading has
  // registered it.
  testing_support::RunChunk(Lua(), R"(
    loaded = nil
    started = AssetBundleDict.LoadAssetAsync('late/thing.txt', function(asset) loaded = asset end)
    short = AssetBundleDict.FindPrefabFull('LOGINUI')
  )");
  StepFrames(3);
  // started only says that the load began; the asset comes through the callback during the frames
  // just stepped.
  EXPECT_TRUE(Global("started").AsBool());
  EXPECT_EQ(Global("short").AsString(), "prefabs/ui/loginui.prefab");
  EXPECT_FALSE(Global("loaded").IsNil());
  // Setting loaded to nil drops the script's hold on the asset before the destructor clears the
  // index and collects.
  testing_support::RunChunk(Lua(), "loaded = nil started = nil short = nil done = nil");
}

}  // namespace
