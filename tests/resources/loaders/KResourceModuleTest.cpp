/*
 * Checks how resource urls become full paths and file contents over temporary persistent,
 * streaming and data folders. A lookup takes a relative url, refuses it if it could leave the
 * roots, then tries the persistent copy and after it the shipped one, unless the priority setting
 * says otherwise. The roots and the bundles prefix come from the application settings and the
 * configuration text. They are computed on first use and kept in statics, so a test that wants
 * other settings calls Reconfigure, then sets any static option, and only then asks for a path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/entry/EngineConfigs.h"
#include "core/helper/Debuger.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/lua/Value.h"
#include "resources/loaders/KResourceModule.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::Bytes;
using orvessa::EngineConfigs;
using orvessa::KResourceModule;
using orvessa::KResourcePathPriorityType;
using FoundIn = orvessa::KResourceModule::GetResourceFullPathType;

// The url follows this prefix directly, so the prefix alone also matches the report for an empty
// url.
constexpr const char* kNotFound = "[Not Found] StreamingAssetsPath Url Resource: ";
constexpr const char* kRefused = "KResourceModule: refused the path";

// A player whose persistent folder holds the hot-update copies and whose streaming-assets
// folder holds the shipped ones. The module's roots are forgotten around every test, since
// each test has folders of its own.
class KResourceModuleTest : public testing_support::PlayerFixture {
 protected:
  KResourceModuleTest() { KResourceModule::ResetStatics(); }
  ~KResourceModuleTest() override {
    // Undoes what Reconfigure may have left behind. The configuration is loaded again only after
    // the application has been reset, since in the editor it is read through the application's
    // data folder.
    KResourceModule::ResetStatics();
    engine::Application::Reset();
    EngineConfigs::PreloadConfigs(true);
  }

  fs::path Persistent() const { return Folder() / "persistent"; }
  fs::path Streaming() const { return Folder() / "streaming"; }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Truncation matters for the configuration file, which each Reconfigure in a loop writes over
    // the previous case's text.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

  // Reconfigures the application over this test's folders after `change`, with the game's
  // configuration text `configText` (read from the data folder's resources in the editor),
  // and forgets the roots.
  void Reconfigure(const std::function<void(engine::ApplicationSettings&)>& change,
                   const std::string& configText = {}) {
    // The steps depend on each other: the configuration text must be on disk before PreloadConfigs
    // reads it, the application must know its data folder by then, and the roots are dropped last
    // so that the next use computes them from both. The folders are filled in before change runs,
    // so a test overrides only what it cares about.
    engine::ApplicationSettings settings;
    settings.dataPath = (Folder() / "data").string();
    settings.streamingAssetsPath = Streaming().string();
    settings.persistentDataPath = Persistent().string();
    settings.temporaryCachePath = (Folder() / "cache").string();
    change(settings);
    // Written even when empty, so that a case without settings does not inherit the text of the
    // case before it.
    Write(Folder() / "data" / "Resources" / "AppConfigs.txt", configText);
    engine::Application::Configure(settings);
    EngineConfigs::PreloadConfigs(true);
    KResourceModule::ResetStatics();
  }
};

// Each case uses a url of its own; "file:///" is the desktop player's file protocol.
TEST_F(KResourceModuleTest, SearchOrderPrefersTheHotUpdateCopyUnlessTheShippedOneHasPriority) {
  using Priority = KResourcePathPriorityType;
  enum Where { InPersistent, InStreaming, None };
  // expected says which root answered, path which folder the full path must begin with. Under
  // InAppPathPriority a persistent copy does not help: hot-only.bytes exists there and still ends
  // as Invalid, with no fallback to the other root.
  struct Case {
    const char* url;
    bool inPersistent;
    bool inStreaming;
    Priority priority;
    bool withProtocol;
    FoundIn expected;
    Where path;
  } cases[] = {
      {"both/plain.bytes", true, true, Priority::PersistentDataPathPriority, false,
       FoundIn::InDocument, InPersistent},
      {"both/protocol.bytes", true, true, Priority::PersistentDataPathPriority, true,
       FoundIn::InDocument, InPersistent},
      {"shipped/plain.bytes", false, true, Priority::PersistentDataPathPriority, false,
       FoundIn::InApp, InStreaming},
      {"shipped/protocol.bytes", false, true, Priority::PersistentDataPathPriority, true,
       FoundIn::InApp, InStreaming},
      {"hot/only.bytes", true, false, Priority::PersistentDataPathPriority, false,
       FoundIn::InDocument, InPersistent},
      {"nowhere.bytes", false, false, Priority::PersistentDataPathPriority, true, FoundIn::Invalid,
       None},
      {"inapp/both.bytes", true, true, Priority::InAppPathPriority, false, FoundIn::InApp,
       InStreaming},
      {"inapp/hot-only.bytes", true, false, Priority::InAppPathPriority, false, FoundIn::Invalid,
       None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    if (c.inPersistent) Write(Persistent() / c.url, "hot");
    if (c.inStreaming) Write(Streaming() / c.url, "shipped");
    KResourceModule::ResourcePathPriorityType = c.priority;
    log_.Clear();

    // The stale text shows that a failed lookup empties fullPath instead of leaving what the
    // caller had in it.
    std::string fullPath = "stale";
    EXPECT_EQ(KResourceModule::GetResourceFullPath(c.url, c.withProtocol, fullPath, true),
              c.expected);
    const std::string protocol = c.withProtocol ? "file:///" : "";
    const std::string expectedPath =
        c.path == None ? ""
                       : protocol + (c.path == InPersistent ? Persistent() : Streaming()).string() +
                             "/" + c.url;
    EXPECT_EQ(fullPath, expectedPath);
    EXPECT_EQ(KResourceModule::GetResourceFullPath(c.url, c.withProtocol, false),
              c.path == None ? std::nullopt : std::optional<std::string>(expectedPath));
    EXPECT_EQ(KResourceModule::ContainsResourceUrl(c.url), c.expected != FoundIn::Invalid);
    // Only the logging lookup complains; the lookups with isLog off stay silent.
    EXPECT_EQ(log_.CountContaining(kNotFound + std::string(c.url)),
              c.expected == FoundIn::Invalid ? 1 : 0);
  }
}

TEST_F(KResourceModuleTest, EachLookupAsksTheFileSystemAfresh) {
  const std::string url = "Lua/Init.lua.bytes";
  // Both copies exist at first and the persistent one wins. Removing it uncovers the shipped copy
  // at once, and removing that leaves nothing, so a hit from an earlier call must not be
  // remembered.
  Write(Persistent() / url, "hot");
  Write(Streaming() / url, "shipped");
  EXPECT_EQ(KResourceModule::GetResourceFullPath(url, false, true),
            Persistent().string() + "/" + url);
  fs::remove(Persistent() / url);
  EXPECT_EQ(KResourceModule::GetResourceFullPath(url, false, true),
            Streaming().string() + "/" + url);
  fs::remove(Streaming() / url);
  EXPECT_EQ(KResourceModule::GetResourceFullPath(url, false, true), std::nullopt);
}

TEST_F(KResourceModuleTest, EmptyUrlIsReportedAndThenNotFound) {
  EXPECT_EQ(KResourceModule::GetResourceFullPath("", false, true), std::nullopt);
  ASSERT_EQ(log_.Errors().size(), 2u);
  EXPECT_TRUE(log_.Contains("GetResourceFullPath failed,url is empty！"));
  EXPECT_TRUE(log_.Contains(kNotFound));
  // The folders themselves are no resource.
  std::string newUrl;
  EXPECT_FALSE(KResourceModule::TryGetDocumentResourceUrl("", false, newUrl));
  EXPECT_FALSE(KResourceModule::TryGetInAppStreamingUrl("", false, newUrl));
  EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists(""));
}

// Files next to the roots exist, so a lookup that left the roots would find them.
TEST_F(KResourceModuleTest, UrlsThatLeaveTheRootsAreRefusedWithOneLineEach) {
  Write(Folder() / "secret.txt", "outside");
  Write(Streaming() / "inside" / "secret.txt", "inside");
  const std::string outside = (Folder() / "secret.txt").string();
  // The list covers parent segments, absolute paths, drive letters, backslashes and an embedded
  // zero byte. A backslash is refused even where the path would stay below the root. The last
  // entry needs its length of 22: 17 characters up to .txt, the zero byte and the four of .png.
  // Without it the string would end at 17 and name the file that really exists.
  const std::string refused[] = {"../secret.txt",
                                 "inside/../../secret.txt",
                                 "..\\secret.txt",
                                 "..",
                                 outside,
                                 "\\secret.txt",
                                 "inside\\secret.txt",
                                 "C:/secret.txt",
                                 "C:secret.txt",
                                 std::string("inside/secret.txt\0.png", 22)};
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(KResourceModule::IsUrlInsideRoots(url));
    log_.Clear();
    std::string fullPath;
    EXPECT_EQ(KResourceModule::GetResourceFullPath(url, false, fullPath, true), FoundIn::Invalid);
    EXPECT_EQ(fullPath, "");
    // A refused url gives this one line and no not-found line after it, in contrast to the empty
    // url, which gives both.
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.CountContaining(kRefused), 1);

    std::string newUrl = "stale";
    // The single-root lookups have to refuse on their own, since callers can reach them without
    // the full search. They too empty the result.
    EXPECT_FALSE(KResourceModule::TryGetDocumentResourceUrl(url, true, newUrl));
    EXPECT_EQ(newUrl, "");
    EXPECT_FALSE(KResourceModule::TryGetInAppStreamingUrl(url, true, newUrl));
    EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists(url));
    EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets(url), std::nullopt);
    EXPECT_FALSE(KResourceModule::ContainsResourceUrl(url));
  }
  // Dots inside a name are no way out.
  Write(Streaming() / "v1..2" / "a..b.txt", "dots");
  // Only a segment that is exactly two dots climbs to the parent; a ban on the two characters
  // anywhere would reject these names.
  EXPECT_TRUE(KResourceModule::IsUrlInsideRoots("v1..2/a..b.txt"));
  EXPECT_TRUE(KResourceModule::ContainsResourceUrl("v1..2/a..b.txt"));
}

TEST_F(KResourceModuleTest, PathRootsFollowThePlatform) {
  struct Case {
    const char* name;
    engine::PlatformKind platform;
    const char* data;
    const char* streaming;
    const char* applicationPath;
    const char* withProtocol;
    const char* withoutProtocol;
  } cases[] = {
      {"desktop player", engine::PlatformKind::WindowsPlayer, "/game/data", "/game/sa",
       "file:////game/data", "file:////game/sa/", "/game/sa/"},
      {"backslashes become slashes", engine::PlatformKind::WindowsPlayer, "C:\\Game",
       "C:\\Game\\StreamingAssets", "file:///C:\\Game", "file:///C:/Game/StreamingAssets/",
       "C:/Game/StreamingAssets/"},
      {"macOS player", engine::PlatformKind::OSXPlayer, "/app/Data", "/app/Raw", "file:///app/Data",
       "file:///app/Raw/", "/app/Raw/"},
      {"iPhone escapes the url", engine::PlatformKind::IPhonePlayer, "/var/My App/Data",
       "/var/My App/Raw", "file:///var/My%20App/Raw", "file:///var/My%20App/Raw/",
       "/var/My App/Raw/"},
      {"Android package", engine::PlatformKind::Android, "/data/app/base.apk", "/unused",
       "jar:file:///data/app/base.apk!assets", "jar:file:///data/app/base.apk!assets/",
       "/data/app/base.apk!assets/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The roots are plain text built from the settings, so none of these folders has to exist on
    // the machine that runs the test.
    Reconfigure([&](engine::ApplicationSettings& settings) {
      settings.platform = c.platform;
      settings.dataPath = c.data;
      settings.streamingAssetsPath = c.streaming;
    });
    EXPECT_EQ(KResourceModule::ApplicationPath(), c.applicationPath);
    EXPECT_EQ(KResourceModule::ProductPathWithProtocol(), c.withProtocol);
    EXPECT_EQ(KResourceModule::ProductPathWithoutFileProtocol(), c.withoutProtocol);
    const std::string protocol =
        c.platform == engine::PlatformKind::WindowsPlayer ? "file:///" : "file://";
    EXPECT_EQ(KResourceModule::DocumentResourcesPath(), protocol + Persistent().string() + "/");
    EXPECT_EQ(KResourceModule::DocumentResourcesPathWithoutFileProtocol(),
              Persistent().string() + "/");
  }
}

TEST_F(KResourceModuleTest, AndroidRootsTakeTheAssetKeySetBeforeFirstUse) {
  Reconfigure([](engine::ApplicationSettings& settings) {
    settings.platform = engine::PlatformKind::Android;
    settings.dataPath = "/data/app/base.apk";
  });
  KResourceModule::AssetKey = "!/assets";
  // This first use computes the roots with the key !/assets. ApplicationPath is asked for only
  // after the key has changed and still shows the earlier one, so the two are fixed together and
  // not one by one.
  EXPECT_EQ(KResourceModule::ProductPathWithoutFileProtocol(), "/data/app/base.apk!/assets/");
  KResourceModule::AssetKey = "!late";
  EXPECT_EQ(KResourceModule::ApplicationPath(), "jar:file:///data/app/base.apk!/assets");
}

// The roots are computed once: a later change of the application's folders leaves them,
// while the persistent folder itself is read on every call.
TEST_F(KResourceModuleTest, RootsAreComputedOnce) {
  const std::string before = KResourceModule::ProductPathWithoutFileProtocol();
  EXPECT_EQ(before, Streaming().string() + "/");
  Reconfigure([&](engine::ApplicationSettings& settings) {
    settings.streamingAssetsPath = (Folder() / "other-streaming").string();
    settings.persistentDataPath = (Folder() / "other-persistent").string();
  });
  KResourceModule::InitResourcePath();  // computed afresh after the reset above
  const std::string after = KResourceModule::ProductPathWithoutFileProtocol();
  EXPECT_EQ(after, (Folder() / "other-streaming").string() + "/");
  // Configured directly, without ResetStatics: the streaming root stays at the earlier folder,
  // while the persistent path, which is not kept, moves at once.
  engine::ApplicationSettings moved;
  moved.dataPath = (Folder() / "data").string();
  moved.streamingAssetsPath = (Folder() / "moved-streaming").string();
  moved.persistentDataPath = (Folder() / "moved-persistent").string();
  engine::Application::Configure(moved);
  EXPECT_EQ(KResourceModule::ProductPathWithoutFileProtocol(), after);
  EXPECT_EQ(KResourceModule::DocumentResourcesPathWithoutFileProtocol(),
            (Folder() / "moved-persistent").string() + "/");
}

TEST_F(KResourceModuleTest, PlatformWithoutRootsFailsTheAssertion) {
  Reconfigure([](engine::ApplicationSettings& settings) {
    settings.platform = engine::PlatformKind::WebGL;
  });
  // WebGL has no rule for its roots, so the setup throws instead of continuing with empty ones.
  EXPECT_THROW(KResourceModule::InitResourcePath(), orvessa::AssertFailedException);
  EXPECT_TRUE(log_.Contains("no resource roots for the platform WebGL"));
  // Nothing was computed, so the next use asks again.
  EXPECT_THROW((void)KResourceModule::ApplicationPath(), orvessa::AssertFailedException);
}

// The development editor takes the shipped copy from the product folder of the configuration,
// below the project folder that holds the data folder; an editor told "NoEditor" takes the
// streaming assets like a player.
TEST_F(KResourceModuleTest, EditorHostTakesTheShippedCopyFromTheProductFolder) {
  // product is the folder expected to hold the shipped copy. A relative setting is joined to the
  // project folder and normalised, so Game/Out/../Product ends as Game/Product; an absolute one
  // replaces the project folder. With NoEditor the streaming folder is used although isEditor is
  // set.
  struct Case {
    const char* name;
    std::string config;
    fs::path product;
  } cases[] = {
      {"built-in folder", "", Folder() / "Product"},
      {"relative setting", "[Corvane]\nProductRelPath = Game/Out/../Product\n",
       Folder() / "Game" / "Product"},
      {"absolute setting", "[Corvane]\nProductRelPath = " + (Folder() / "abs").string() + "\n",
       Folder() / "abs"},
      {"editor without the host flag", "[Larkspan.Lua]\nNoEditor = true\n", Streaming()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reconfigure([](engine::ApplicationSettings& settings) { settings.isEditor = true; }, c.config);
    const std::string root = c.product.string();
    EXPECT_EQ(KResourceModule::ProductPathWithoutFileProtocol(), root + "/");
    EXPECT_EQ(KResourceModule::ProductPathWithProtocol(), "file:///" + root + "/");
    // With the product folder in use, ApplicationPath points there too; the NoEditor case takes
    // the data folder, as the desktop player does.
    const std::string applicationPath =
        c.product == Streaming() ? "file:///" + (Folder() / "data").string() : "file:///" + root;
    EXPECT_EQ(KResourceModule::ApplicationPath(), applicationPath);

    Write(c.product / "Lua" / "Init.lua", "return 1");
    std::string newUrl;
    EXPECT_TRUE(KResourceModule::TryGetInAppStreamingUrl("Lua/Init.lua", false, newUrl));
    EXPECT_EQ(newUrl, root + "/Lua/Init.lua");
    // A doubled separator names the same file: no letter-case complaint.
    EXPECT_TRUE(KResourceModule::TryGetInAppStreamingUrl("Lua//Init.lua", false, newUrl));
    EXPECT_TRUE(log_.Errors().empty());
  }
}

// Inside the editor a hot-update copy that wins is pointed out.
TEST_F(KResourceModuleTest, EditorWarnsWhenTheHotUpdateCopyIsUsed) {
  Reconfigure([](engine::ApplicationSettings& settings) { settings.isEditor = true; });
  Write(Persistent() / "a.txt", "hot");
  EXPECT_EQ(KResourceModule::GetResourceFullPath("a.txt", false, true),
            Persistent().string() + "/a.txt");
  // The warning comes even though no shipped copy exists here, and it carries the full path that
  // was returned.
  EXPECT_EQ(log_.CountContaining("[Use PersistentDataPath] " + Persistent().string() + "/a.txt"),
            1);
}

TEST_F(KResourceModuleTest, StreamingAssetReadsAndWholeFileReads) {
  // The length of 4 keeps both zero bytes; built from the literal alone the string would hold just
  // the letter a. A read that treated the file as text and stopped at a zero would return one byte
  // and fail the comparison.
  const std::string withZeros("a\0b\0", 4);
  Write(Streaming() / "data" / "table.bytes", withZeros);
  Write(Streaming() / "empty.bytes", "");
  fs::create_directories(Streaming() / "folder");

  EXPECT_TRUE(KResourceModule::IsStreamingAssetsExists("data/table.bytes"));
  EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists("folder"));
  EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists("missing.bytes"));
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("data/table.bytes"),
            Bytes(withZeros.begin(), withZeros.end()));
  // An empty file is a successful read of no bytes, which callers can tell from a missing file
  // because that gives nullopt.
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("empty.bytes"), Bytes{});
  EXPECT_EQ(KResourceModule::ReadAllBytes((Streaming() / "data" / "table.bytes").string()),
            Bytes(withZeros.begin(), withZeros.end()));
  EXPECT_TRUE(log_.Errors().empty());

  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("missing.bytes"), std::nullopt);
  EXPECT_TRUE(log_.Contains("Not exist StreamingAssets path: missing.bytes"));
  // Cleared so that the two errors counted below belong to ReadAllBytes alone, one for the missing
  // file and one for the folder.
  log_.Clear();
  EXPECT_EQ(KResourceModule::ReadAllBytes((Streaming() / "missing.bytes").string()), std::nullopt);
  EXPECT_EQ(KResourceModule::ReadAllBytes((Streaming() / "folder").string()), std::nullopt);
  EXPECT_EQ(log_.Errors().size(), 2u);
}

// The bundles prefix is the bundles folder and the platform folder; a quality other than Sd
// names a folder of its own. Quality is read once, with the roots.
TEST_F(KResourceModuleTest, BundlePrefixFollowsPlatformBuildTargetAndQuality) {
  using Quality = orvessa::KResourceQuality;
  // Sd adds nothing to the platform folder, Ld adds LD and Hd adds HD, so the iPhone in Ld gives
  // Bundles/iOSLD/. In the editor the build target decides and not the platform the editor runs
  // on: WindowsEditor with the target Android gives Bundles/Android/.
  struct Case {
    const char* name;
    engine::PlatformKind platform;
    bool editor;
    const char* target;
    Quality quality;
    std::string config;
    const char* platformName;
    const char* prefix;
  } cases[] = {
      {"desktop player", engine::PlatformKind::WindowsPlayer, false, "", Quality::Sd, "", "Windows",
       "Bundles/Windows/"},
      {"macOS player", engine::PlatformKind::OSXPlayer, false, "", Quality::Sd, "", "MacOS",
       "Bundles/MacOS/"},
      {"iPhone player", engine::PlatformKind::IPhonePlayer, false, "", Quality::Ld, "", "iOSLD",
       "Bundles/iOSLD/"},
      {"Android in high quality", engine::PlatformKind::Android, false, "", Quality::Hd, "",
       "AndroidHD", "Bundles/AndroidHD/"},
      {"editor building for Android", engine::PlatformKind::WindowsEditor, true, "Android",
       Quality::Sd, "", "Android", "Bundles/Android/"},
      {"editor building for an old Mac", engine::PlatformKind::OSXEditor, true,
       "StandaloneOSXIntel64", Quality::Sd, "", "MacOS", "Bundles/MacOS/"},
      {"editor building for the iPhone", engine::PlatformKind::WindowsEditor, true, "iPhone",
       Quality::Sd, "", "iOS", "Bundles/iOS/"},
      {"renamed bundles folder", engine::PlatformKind::WindowsEditor, true, "StandaloneWindows",
       Quality::Sd, "[Corvane]\nStreamingBundlesFolderName = Packs\n", "Windows", "Packs/Windows/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reconfigure(
        [&](engine::ApplicationSettings& settings) {
          settings.platform = c.platform;
          settings.isEditor = c.editor;
          settings.editorBuildTarget = c.target;
        },
        c.config);
    // Set between Reconfigure, which drops the roots, and the first path request, which computes
    // the prefix with it.
    KResourceModule::Quality = c.quality;
    EXPECT_EQ(KResourceModule::BundlesPathRelative(), c.prefix);
    EXPECT_EQ(KResourceModule::GetBuildPlatformName(), c.platformName);
    // Set after first use, the quality changes the name but not the computed prefix.
    KResourceModule::Quality = c.quality == Quality::Sd ? Quality::Hd : Quality::Sd;
    EXPECT_EQ(KResourceModule::BundlesPathRelative(), c.prefix);
  }
  Reconfigure([](engine::ApplicationSettings& settings) {
    settings.isEditor = true;
    settings.editorBuildTarget = "WebGL";
  });
  // An editor build target without a folder name throws as well. The cast to void discards a
  // result that is not reached.
  EXPECT_THROW((void)KResourceModule::GetBuildPlatformName(), orvessa::AssertFailedException);
}

// A bundle url is the prefix, the lower-case asset path and the configured extension; the
// path is a composite format for the values that follow it.
TEST_F(KResourceModuleTest, BundleFileNamesTakeTheConfiguredExtension) {
  using Args = std::vector<lua::Value>;
  // The path is formatted and the extension appended: ui/{0}/{1} with login and 2 becomes
  // ui/login/2.bytes. Doubled braces stand for single ones even when no values are given. An
  // AssetBundleExt that is present but empty means no extension, and only a missing setting gives
  // .bytes.
  struct Case {
    std::string config;
    const char* path;
    Args args;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"", "ui/login", {}, "ui/login.bytes"},
      {"", "ui/{0}/{1}", {"login", 2}, "ui/login/2.bytes"},
      {"", "ui/{{raw}}", {}, "ui/{raw}.bytes"},
      {"[Corvane]\nAssetBundleExt = .k\n", "ui/login", {}, "ui/login.k"},
      {"[Corvane]\nAssetBundleExt =\n", "ui/login", {}, "ui/login"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + c.config);
    // The editor reads the game's configuration text from the data folder.
    Reconfigure([](engine::ApplicationSettings& settings) { settings.isEditor = true; }, c.config);
    EXPECT_EQ(KResourceModule::GetAssetBundlePath(c.path, c.args), c.expected);
  }
  EXPECT_TRUE(log_.Errors().empty());

  Reconfigure([](engine::ApplicationSettings&) {});
  // Neither a brace left open nor an index past the last value throws. Each gives empty text and
  // one log line, which makes the two counted below; {1} fails because a single value has only the
  // index 0.
  EXPECT_EQ(KResourceModule::GetAssetBundlePath("ui/{0"), "");
  EXPECT_EQ(KResourceModule::GetAssetBundlePath("ui/{1}", {"only one"}), "");
  EXPECT_EQ(log_.CountContaining("GetAssetBundlePath: 'ui/{"), 2);

  // The full url of a bundle shipped with the application.
  Write(Streaming() / "Bundles" / "Windows" / "ui" / "login.bytes", "bundle");
  // Bundles/Windows/ and ui/login.bytes join without a separator, since the prefix ends with its
  // own slash.
  const std::string url =
      KResourceModule::BundlesPathRelative() + KResourceModule::GetAssetBundlePath("ui/login");
  EXPECT_EQ(KResourceModule::GetResourceFullPath(url, false, true),
            Streaming().string() + "/Bundles/Windows/ui/login.bytes");
}

TEST_F(KResourceModuleTest, ResourceExistsInEitherCopyAndAbsenceIsQuiet) {
  struct Case {
    const char* url;
    bool inPersistent;
    bool inStreaming;
  } cases[] = {
      {"hot.bytes", true, false},
      {"shipped.bytes", false, true},
      {"both.bytes", true, true},
      {"none.bytes", false, false},
  };
  // The shipped copy counts even when the search would never pick the persistent one.
  KResourceModule::ResourcePathPriorityType = KResourcePathPriorityType::InAppPathPriority;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    if (c.inPersistent) Write(Persistent() / c.url, "hot");
    if (c.inStreaming) Write(Streaming() / c.url, "shipped");
    EXPECT_EQ(KResourceModule::IsResourceExist(c.url), c.inPersistent || c.inStreaming);
  }
  fs::create_directories(Streaming() / "folder");
  // A folder and an empty url are quiet misses, whereas the full search logs the empty url. A url
  // that leaves the roots is still logged, and only once although there are two folders to look
  // in.
  EXPECT_FALSE(KResourceModule::IsResourceExist("folder"));
  EXPECT_FALSE(KResourceModule::IsResourceExist(""));
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_FALSE(KResourceModule::IsResourceExist("../hot.bytes"));
  EXPECT_EQ(log_.CountContaining(kRefused), 1);
}

TEST_F(KResourceModuleTest, ProtocolAppDataAndEditorSettings) {
  // editorLoadsAssets needs both the editor and a setting that reads as a non-zero number: 1 and
  // -2 switch it on, yes does not, and the iPhone player stays off with the setting at 1.
  struct Case {
    const char* name;
    engine::PlatformKind platform;
    bool editor;
    std::string config;
    const char* protocol;
    bool editorLoadsAssets;
  } cases[] = {
      {"Windows player", engine::PlatformKind::WindowsPlayer, false, "", "file:///", false},
      {"Windows editor", engine::PlatformKind::WindowsEditor, true, "", "file:///", false},
      {"Android", engine::PlatformKind::Android, false, "", "file://", false},
      {"macOS editor loading assets", engine::PlatformKind::OSXEditor, true,
       "[Corvane]\nIsEditorLoadAsset = 1\n", "file://", true},
      {"any non-zero number", engine::PlatformKind::WindowsEditor, true,
       "[Corvane]\nIsEditorLoadAsset = -2\n", "file:///", true},
      {"not a number", engine::PlatformKind::WindowsEditor, true,
       "[Corvane]\nIsEditorLoadAsset = yes\n", "file:///", false},
      {"never on a device", engine::PlatformKind::IPhonePlayer, false,
       "[Corvane]\nIsEditorLoadAsset = 1\n", "file://", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reconfigure(
        [&](engine::ApplicationSettings& settings) {
          settings.platform = c.platform;
          settings.isEditor = c.editor;
        },
        c.config);
    EXPECT_EQ(KResourceModule::GetFileProtocol(), c.protocol);
    EXPECT_EQ(KResourceModule::FileProtocol(), c.protocol);
    EXPECT_EQ(KResourceModule::IsEditorLoadAsset(), c.editorLoadsAssets);
    EXPECT_EQ(KResourceModule::GetAppDataPath(), Persistent().string());
  }

  // The editor's folders lie below the project folder, the data folder's parent.
  Reconfigure([](engine::ApplicationSettings& settings) { settings.isEditor = true; });
  EXPECT_EQ(KResourceModule::ProductRelPath(), "Product");
  EXPECT_EQ(KResourceModule::EditorProductFullPath(), (Folder() / "Product").string());
  // Without a build path of its own the bundle folder is Bundles inside the product folder.
  EXPECT_EQ(KResourceModule::EditorAssetBundleFullPath(),
            (Folder() / "Product" / "Bundles").string());
  // ProductRelPath hands back the setting as written, with its trailing slash, while the full
  // paths are normalised: Out/ ends as Out and Out/./Packs as Out/Packs below the project folder.
  Reconfigure([](engine::ApplicationSettings& settings) { settings.isEditor = true; },
              "[Corvane]\nProductRelPath = Out/\nAssetBundleBuildRelPath = Out/./Packs\n");
  EXPECT_EQ(KResourceModule::ProductRelPath(), "Out/");
  EXPECT_EQ(KResourceModule::EditorProductFullPath(), (Folder() / "Out").string());
  EXPECT_EQ(KResourceModule::EditorAssetBundleFullPath(), (Folder() / "Out" / "Packs").string());
}

// An Android device: the shipped copy lies in the application package, answered here by the
// package reader's test hook over folders standing for the package and one expansion archive.
class KResourceModuleAndroid : public KResourceModuleTest {
 protected:
  // Reconfigure comes first because it resets the module's statics; AssetKey is set after it and
  // before a path is asked for, so the roots carry !/assets.
  void SetUp() override {
    Reconfigure([](engine::ApplicationSettings& settings) {
      settings.platform = engine::PlatformKind::Android;
      settings.dataPath = "/data/app/base.apk";
    });
    engine::PackageReader::InstallFoldersForTesting(
        Package().string(), {{"/sdcard/obb/main.obb", Expansion().string()}});
    KResourceModule::AssetKey = "!/assets";
  }
  // The hook is installed through a static call and not tied to this object, so it has to be taken
  // out again or a later test could still be answered from these folders.
  void TearDown() override { engine::PackageReader::UninstallForTesting(); }

  fs::path Package() const { return Folder() / "package"; }
  fs::path Expansion() const { return Folder() / "expansion"; }
};

TEST_F(KResourceModuleAndroid, ShippedUrlsResolveIntoThePackageOrItsExpansionArchive) {
  Write(Package() / "Bundles/Android/ui/login.bytes", "in package");
  Write(Expansion() / "Bundles/Android/ui/map.bytes", "in archive");
  Write(Package() / "both.bytes", "shipped");
  Write(Persistent() / "both.bytes", "hot");
  // A file in the streaming folder is no part of the package.
  Write(Streaming() / "streaming-only.bytes", "not packed");

  // A hit names the archive that holds the file: the map bundle lies only in the expansion archive
  // and gets that archive's path. A miss still fills newUrl with the place in the base package, so
  // callers must go by the returned bool and not by whether the text is empty.
  struct Case {
    const char* url;
    bool withProtocol;
    bool found;
    std::string newUrl;
  };
  const std::vector<Case> cases = {
      {"Bundles/Android/ui/login.bytes", true, true,
       "jar:file:///data/app/base.apk!/assets/Bundles/Android/ui/login.bytes"},
      {"Bundles/Android/ui/login.bytes", false, true,
       "/data/app/base.apk!/assets/Bundles/Android/ui/login.bytes"},
      {"Bundles/Android/ui/map.bytes", true, true,
       "jar:file:///sdcard/obb/main.obb!/assets/Bundles/Android/ui/map.bytes"},
      {"Bundles/Android/ui/map.bytes", false, true,
       "/sdcard/obb/main.obb!/assets/Bundles/Android/ui/map.bytes"},
      {"streaming-only.bytes", false, false, "/data/app/base.apk!/assets/streaming-only.bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string newUrl;
    EXPECT_EQ(KResourceModule::TryGetInAppStreamingUrl(c.url, c.withProtocol, newUrl), c.found);
    EXPECT_EQ(newUrl, c.newUrl);
    EXPECT_EQ(KResourceModule::IsStreamingAssetsExists(c.url), c.found);
    EXPECT_EQ(KResourceModule::IsResourceExist(c.url), c.found);
  }
  EXPECT_TRUE(log_.Errors().empty());

  // The search order still prefers the persistent copy.
  std::string fullPath;
  EXPECT_EQ(KResourceModule::GetResourceFullPath("both.bytes", false, fullPath, true),
            FoundIn::InDocument);
  EXPECT_EQ(fullPath, Persistent().string() + "/both.bytes");
  // A url found only in the expansion archive counts as InApp, just like one in the base package.
  EXPECT_EQ(
      KResourceModule::GetResourceFullPath("Bundles/Android/ui/map.bytes", true, fullPath, true),
      FoundIn::InApp);
  EXPECT_EQ(fullPath, "jar:file:///sdcard/obb/main.obb!/assets/Bundles/Android/ui/map.bytes");
}

TEST_F(KResourceModuleAndroid, StreamingAssetReadsComeFromThePackage) {
  Write(Expansion() / "Lua/Init.lua", "return 1");
  const std::string text = "return 1";
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("Lua/Init.lua"),
            Bytes(text.begin(), text.end()));
  EXPECT_FALSE(log_.Contains("-- GetAssetBytes"));
  // LogRes is a static, so it is switched on for a single read and then off again. The check in
  // between is an EXPECT, which does not leave the test early. Of the two successful reads only
  // this one writes the line.
  orvessa::AppDefine::LogRes = 1;
  EXPECT_TRUE(KResourceModule::LoadSyncFromStreamingAssets("Lua/Init.lua").has_value());
  orvessa::AppDefine::LogRes = 0;
  EXPECT_EQ(log_.CountContaining("-- GetAssetBytes Lua/Init.lua"), 1);

  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("Lua/Missing.lua"), std::nullopt);
  EXPECT_EQ(log_.CountContaining("Not exist StreamingAssets path: Lua/Missing.lua"), 1);
  // One folder down and two up ends above the root, so this is refused although it begins inside.
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("Lua/../../secret.lua"), std::nullopt);
  EXPECT_EQ(log_.CountContaining(kRefused), 1);
}

// Without the package reader a device asks the Android side, which the headless player lacks.
TEST_F(KResourceModuleAndroid, WithoutThePackageReaderTheMissingAndroidSideIsReported) {
  // SetUp installed the hook, so it is removed here; the file written next exists but can no
  // longer be reached through it.
  engine::PackageReader::UninstallForTesting();
  Write(Package() / "a.bytes", "packed");
  std::string newUrl;
  EXPECT_FALSE(KResourceModule::TryGetInAppStreamingUrl("a.bytes", false, newUrl));
  EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists("a.bytes"));
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("a.bytes"), std::nullopt);
  EXPECT_EQ(log_.CountContaining("the Android plug-in of the framework is missing"), 3);
}

// Full paths given to the whole-file read must lie inside the application's folders; each
// file outside exists, so a read that slipped through would succeed.
TEST_F(KResourceModuleTest, WholeFileReadsStayInsideTheApplicationFolders) {
  Write(Persistent() / "save" / "a.txt", "save");
  Write(Streaming() / "b.txt", "shipped");
  Write(Folder() / "data" / "c.txt", "data");
  Write(Folder() / "secret.txt", "secret");
  // The folder name begins with persistent, so a comparison of plain text prefixes would take it
  // for the persistent folder.
  Write(Folder() / "persistent-other" / "d.txt", "secret");
  fs::create_directories(Persistent());
  fs::create_symlink(Folder(), Persistent() / "link-out");
  struct Case {
    std::string path;
    bool read;
  };
  // Parent segments are judged by where they end: save/../save/a.txt stays inside and is read.
  // b.txt/../../secret.txt first drops b.txt, then leaves the streaming folder, and is refused.
  const std::vector<Case> cases = {
      {(Persistent() / "save" / "a.txt").string(), true},
      {(Persistent() / "save" / ".." / "save" / "a.txt").string(), true},
      {(Streaming() / "b.txt").string(), true},
      {(Folder() / "data" / "c.txt").string(), true},
      {(Persistent() / ".." / "secret.txt").string(), false},
      {(Streaming() / "b.txt" / ".." / ".." / "secret.txt").string(), false},
      {(Folder() / "persistent-other" / "d.txt").string(), false},
      {(Persistent() / "link-out" / "secret.txt").string(), false},
      {(Folder() / "secret.txt").string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    EXPECT_EQ(KResourceModule::ReadAllBytes(c.path).has_value(), c.read);
    EXPECT_EQ(log_.CountContaining("it lies outside the application's folders"), c.read ? 0 : 1);
  }
}

}  // namespace
