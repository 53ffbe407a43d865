/*
 * Checks how path lookups choose between a persistent folder and a streaming folder, called both
 * from C++ and from Lua. Each test writes small files into the fixture's folders, asks for a url
 * and compares the path, the offset and the log lines. GetResPath searches the persistent folder
 * first, then the streaming one, and gives empty text on a miss; the two persistent lookups ignore
 * the streaming folder and give the caller's fallback. The module's static state is reset around
 * each test, because roots computed for one test's folders would be wrong for the next.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "resources/loaders/KEGUIToolsResourcePaths.h"
#include "resources/loaders/KResourceModule.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

namespace fs = std::filesystem;
using Tools = orvessa::KEGUIToolsResourcePaths;
using orvessa::AppDefine;
using orvessa::KResourceModule;

constexpr int32_t kVideoPlayLogBit = 64;

// The toolkit's resource lookups over the fixture's persistent (hot-update) and streaming
// (shipped) folders.
class KEGUIToolsResourcePaths : public ScriptFixture {
 protected:
  KEGUIToolsResourcePaths() { KResourceModule::ResetStatics(); }
  ~KEGUIToolsResourcePaths() override { KResourceModule::ResetStatics(); }

  std::string Persistent(const std::string& url) const {
    return (Folder() / "persistent").string() + "/" + url;
  }
  std::string Streaming(const std::string& url) const {
    return (Folder() / "streaming").string() + "/" + url;
  }
  static void Write(const std::string& file) {
    // An ofstream does not create missing folders, so the parents are made first; the content is
    // of no interest to a path lookup.
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << "data";
  }
  // The development build writes the toolkit's path errors.
  void BecomeDevelopmentBuild() {
    // Configure receives a fresh settings value, so the fixture's folders are named again along
    // with the debug flag.
    engine::ApplicationSettings settings;
    settings.isDebugBuild = true;
    settings.dataPath = (Folder() / "data").string();
    settings.streamingAssetsPath = (Folder() / "streaming").string();
    settings.persistentDataPath = (Folder() / "persistent").string();
    settings.temporaryCachePath = (Folder() / "cache").string();
    engine::Application::Configure(settings);
  }

 private:
  testing_support::ScopedValue<int32_t> logDev_{AppDefine::LogDev};
};

TEST_F(KEGUIToolsResourcePaths, LookupsFollowTheSearchOrderOrGiveTheFallback) {
  Write(Persistent("both.bytes"));
  Write(Streaming("both.bytes"));
  Write(Persistent("hot.bytes"));
  Write(Streaming("shipped.bytes"));
  struct Case {
    const char* url;
    std::string resPath;
    std::string onPersistent;
  } cases[] = {
      {"both.bytes", Persistent("both.bytes"), Persistent("both.bytes")},
      {"hot.bytes", Persistent("hot.bytes"), Persistent("hot.bytes")},
      {"shipped.bytes", Streaming("shipped.bytes"), "fallback"},
      {"none.bytes", "", "fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Tools::GetResPath(c.url), c.resPath);
    EXPECT_EQ(Tools::GetResPathOnPeristent(c.url, "fallback"), c.onPersistent);
    // The starting value 99 shows that the lookup itself writes the offset, on a hit and on a
    // fallback alike.
    int64_t offset = 99;
    EXPECT_EQ(Tools::GetResPathOnPeristent2(c.url, "fallback", offset), c.onPersistent);
    // The headless player has no application package: the offset is always 0.
    EXPECT_EQ(offset, 0);
  }
  // Not a development build: a missing path is only the empty text.
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(KEGUIToolsResourcePaths, ScriptsGetThePathAndTheOffsetAsTwoResults) {
  Write(Persistent("Video/intro.mp4"));
  // The Lua call gives two results, the path and then the offset. math.type tells an integer 0
  // from a float 0.0, which a plain comparison would accept. Eight values come back in the order
  // of the return statement.
  const std::vector<lua::Value> results = Run(R"(
    local hot, hotOffset = KEGUITools.GetResPathOnPeristent2('Video/intro.mp4', 'fb')
    local missing, missingOffset = KEGUITools.GetResPathOnPeristent2('Video/none.mp4', 'fb')
    return hot, math.type(hotOffset), hotOffset, missing, missingOffset,
      KEGUITools.GetResPath('Video/intro.mp4'), KEGUITools.GetResPath('Video/none.mp4'),
      KEGUITools.GetResPathOnPeristent('Video/none.mp4', 'fb')
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsString(), Persistent("Video/intro.mp4"));
  EXPECT_EQ(results[1].AsString(), "integer");
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_EQ(results[3].AsString(), "fb");
  EXPECT_EQ(results[4].AsInteger(), 0);
  EXPECT_EQ(results[5].AsString(), Persistent("Video/intro.mp4"));
  EXPECT_EQ(results[6].AsString(), "");
  EXPECT_EQ(results[7].AsString(), "fb");
}

TEST_F(KEGUIToolsResourcePaths, DevelopmentBuildNamesAPathFoundNowhere) {
  BecomeDevelopmentBuild();
  Write(Streaming("shipped.bytes"));
  EXPECT_EQ(Tools::GetResPath("shipped.bytes"), Streaming("shipped.bytes"));
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_EQ(Tools::GetResPath("Lua/none.lua"), "");
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("[GetResPath]Error Path: Lua/none.lua"), std::string::npos);
}

// The package lookup is logged only under the log bit 64 and only when the hot-update copy is
// missing; the headless player's package holds nothing.
TEST_F(KEGUIToolsResourcePaths, PackageLookupIsLoggedUnderTheVideoLogBit) {
  Write(Persistent("hot.mp4"));
  const std::string line = "-- GetResPathOnPeristent2: shipped.mp4->'False'\n";
  // The level is tested as a bit mask: 65 still contains 64 and logs, while 32 does not. With
  // hot.mp4 the persistent copy answers first, so nothing is logged even with the bit set.
  struct Case {
    int32_t logDev;
    const char* url;
    int lines;
  } cases[] = {
      {kVideoPlayLogBit, "shipped.mp4", 1},
      {kVideoPlayLogBit | 1, "shipped.mp4", 1},
      {kVideoPlayLogBit, "hot.mp4", 0},
      {32, "shipped.mp4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.logDev) + " " + c.url);
    AppDefine::LogDev = c.logDev;
    log_.Clear();
    int64_t offset = 0;
    Tools::GetResPathOnPeristent2(c.url, "fb", offset);
    EXPECT_EQ(log_.CountContaining("-- GetResPathOnPeristent2: "), c.lines);
    // back() needs at least one line, so the exact text is compared only where one is expected.
    if (c.lines == 1) {
      EXPECT_EQ(log_.Lines().back().message, line);
    }
    EXPECT_EQ(log_.CountContaining("-- GetResPathOnPeristent reslut:"), 0);
  }
}

// A path that would leave the resource roots is refused: one line, the fallback, and nothing
// outside the roots is named.
TEST_F(KEGUIToolsResourcePaths, PathsLeavingTheRootsAreRefused) {
  // The file really exists one level above both roots, so a lookup that merely joined root and url
  // would find it.
  Write((Folder() / "outside.mp4").string());
  AppDefine::LogDev = kVideoPlayLogBit;
  int64_t offset = 5;
  EXPECT_EQ(Tools::GetResPathOnPeristent2("../outside.mp4", "fb", offset), "fb");
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(Tools::GetResPathOnPeristent("../outside.mp4", "fb"), "fb");
  EXPECT_EQ(Tools::GetResPath("../outside.mp4"), "");
  // Three lookups were made, each refused with a line of its own.
  EXPECT_EQ(log_.CountContaining("KResourceModule: refused the path '../outside.mp4'"), 3);
  // The log bit is set, yet no package line appears: a refused path does not get as far as that
  // report.
  EXPECT_EQ(log_.CountContaining("-- GetResPathOnPeristent2: "), 0);
}

}  // namespace
}  // namespace orvessa_testing
