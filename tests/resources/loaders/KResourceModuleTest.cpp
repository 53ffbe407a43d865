#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "core/entry/EngineConfigs.h"
#include "core/helper/Debuger.h"
#include "platform/engine/app/Application.h"
#include "resources/loaders/KResourceModule.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::Bytes;
using orvessa::EngineConfigs;
using orvessa::KResourceModule;
using orvessa::KResourcePathPriorityType;
using FoundIn = orvessa::KResourceModule::GetResourceFullPathType;

constexpr const char* kNotFound = "[Not Found] StreamingAssetsPath Url Resource: ";
constexpr const char* kRefused = "resource urls stay below the resource roots";

// A player whose persistent folder holds the hot-update copies and whose streaming-assets
// folder holds the shipped ones. The module's roots are forgotten around every test, since
// each test has folders of its own.
class KResourceModuleTest : public testing_support::PlayerFixture {
 protected:
  KResourceModuleTest() { KResourceModule::ResetStatics(); }
  ~KResourceModuleTest() override {
    KResourceModule::ResetStatics();
    engine::Application::Reset();
    EngineConfigs::PreloadConfigs(true);
  }

  fs::path Persistent() const { return Folder() / "persistent"; }
  fs::path Streaming() const { return Folder() / "streaming"; }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

  // Reconfigures the application over this test's folders after `change`, with the game's
  // configuration text `configText` (read from the data folder's resources in the editor),
  // and forgets the roots.
  void Reconfigure(const std::function<void(engine::ApplicationSettings&)>& change,
                   const std::string& configText = {}) {
    engine::ApplicationSettings settings;
    settings.dataPath = (Folder() / "data").string();
    settings.streamingAssetsPath = Streaming().string();
    settings.persistentDataPath = Persistent().string();
    settings.temporaryCachePath = (Folder() / "cache").string();
    change(settings);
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
  const std::string refused[] = {
      "../secret.txt", "inside/../../secret.txt", "..\\secret.txt", "..", outside, "\\secret.txt",
      "C:/secret.txt"};
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(KResourceModule::IsUrlInsideRoots(url));
    log_.Clear();
    std::string fullPath;
    EXPECT_EQ(KResourceModule::GetResourceFullPath(url, false, fullPath, true), FoundIn::Invalid);
    EXPECT_EQ(fullPath, "");
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.CountContaining(kRefused), 1);

    std::string newUrl = "stale";
    EXPECT_FALSE(KResourceModule::TryGetDocumentResourceUrl(url, true, newUrl));
    EXPECT_EQ(newUrl, "");
    EXPECT_FALSE(KResourceModule::TryGetInAppStreamingUrl(url, true, newUrl));
    EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists(url));
    EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets(url), std::nullopt);
    EXPECT_FALSE(KResourceModule::ContainsResourceUrl(url));
  }
  // Dots inside a name are no way out.
  Write(Streaming() / "v1..2" / "a..b.txt", "dots");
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
  EXPECT_THROW(KResourceModule::InitResourcePath(), orvessa::AssertFailedException);
  EXPECT_TRUE(log_.Contains("no resource roots for the platform WebGL"));
  // Nothing was computed, so the next use asks again.
  EXPECT_THROW((void)KResourceModule::ApplicationPath(), orvessa::AssertFailedException);
}

// The development editor takes the shipped copy from the product folder of the configuration,
// below the project folder that holds the data folder; an editor told "NoEditor" takes the
// streaming assets like a player.
TEST_F(KResourceModuleTest, EditorHostTakesTheShippedCopyFromTheProductFolder) {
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
  EXPECT_EQ(log_.CountContaining("[Use PersistentDataPath] " + Persistent().string() + "/a.txt"),
            1);
}

TEST_F(KResourceModuleTest, StreamingAssetReadsAndWholeFileReads) {
  const std::string withZeros("a\0b\0", 4);
  Write(Streaming() / "data" / "table.bytes", withZeros);
  Write(Streaming() / "empty.bytes", "");
  fs::create_directories(Streaming() / "folder");

  EXPECT_TRUE(KResourceModule::IsStreamingAssetsExists("data/table.bytes"));
  EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists("folder"));
  EXPECT_FALSE(KResourceModule::IsStreamingAssetsExists("missing.bytes"));
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("data/table.bytes"),
            Bytes(withZeros.begin(), withZeros.end()));
  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("empty.bytes"), Bytes{});
  EXPECT_EQ(KResourceModule::ReadAllBytes((Streaming() / "data" / "table.bytes").string()),
            Bytes(withZeros.begin(), withZeros.end()));
  EXPECT_TRUE(log_.Errors().empty());

  EXPECT_EQ(KResourceModule::LoadSyncFromStreamingAssets("missing.bytes"), std::nullopt);
  EXPECT_TRUE(log_.Contains("Not exist StreamingAssets path: missing.bytes"));
  log_.Clear();
  EXPECT_EQ(KResourceModule::ReadAllBytes((Streaming() / "missing.bytes").string()), std::nullopt);
  EXPECT_EQ(KResourceModule::ReadAllBytes((Streaming() / "folder").string()), std::nullopt);
  EXPECT_EQ(log_.Errors().size(), 2u);
}

}  // namespace
