// Route textures loaded through the asset cache from bundles packed by the real packer: the
// Neutrality fallback, refused paths, and lists naming one path twice.
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptBindingList.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lua/Lua.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/PngFiles.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::PathfindingMgr;
using PathType = PathfindingMgr::PathType;

// Pictures routes/<name>.png, each its own bundle, beside the cache fixture's text assets.
class PathfindingMgrTexturesTest : public cache_test::ResourceMgrFixture {
 protected:
  PathfindingMgrTexturesTest() {
    std::string extra;
    for (const char* name : {"own", "neutral", "arrow"}) {
      const std::string picture = std::string("routes/") + name + ".png";
      WriteFile(CacheSource() / picture, testing_support::PlainPng(2, 2, 0x00FF00FF));
      extra += R"(, {"name": ")" + picture + R"(", "files": [")" + picture + R"("]})";
    }
    packed_ = PackCacheBundles(false, extra);
    Cache().Init();
    manager_ = orvessa_testing::MakeRouteLines("Routes");
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
  }

  void Load(const std::string& table) {
    testing_support::RunChunk(lua_, "PathfindingMgr.InitPathTextureRes(" + table + ")");
  }
  // The texture's name, "" for none.
  static std::string NameOf(const engine::Texture2D* texture) {
    return texture ? texture->GetName() : "";
  }
  std::string Point(PathType style) const { return NameOf(manager_->GetPathPointTexture(style)); }
  std::string Arrow(PathType style) const { return NameOf(manager_->GetPathArrowTexture(style)); }

  lua::LuaState lua_;
  bool packed_ = false;
  PathfindingMgr* manager_ = nullptr;
};

// A style without a loaded texture of its own (none listed, not loaded yet, a missing asset, an
// asset that is no texture) reads the Neutrality texture, and none without that one either.
TEST_F(PathfindingMgrTexturesTest, StylesWithoutATextureFallBackToNeutrality) {
  ASSERT_TRUE(packed_);
  Load(R"({ltPointRes = {"routes/own.png", "routes/missing.png", "routes/neutral.png",
                         "data/t00.txt"},
           ltArrowRes = {nil, nil, nil, "routes/arrow.png"}})");
  EXPECT_EQ(Point(PathType::Enemy), "") << "nothing has loaded yet";
  ASSERT_TRUE(StepUntil([&] { return Point(PathType::Neutrality) != ""; }));
  const std::string neutral = Point(PathType::Neutrality);
  EXPECT_EQ(Point(PathType::Enemy), neutral) << "the enemy texture has not loaded";
  ASSERT_TRUE(StepUntil([&] { return Arrow(PathType::Enemy) != ""; }));
  StepFrames(5);
  struct Case {
    PathType style;
    bool own;  // its own texture rather than the Neutrality one
  };
  const Case cases[] = {{PathType::Own, true},
                        {PathType::Ally, false},
                        {PathType::Enemy, false},
                        {PathType::None, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    if (c.own) {
      EXPECT_NE(Point(c.style), neutral);
      EXPECT_NE(Point(c.style), "");
    } else {
      EXPECT_EQ(Point(c.style), neutral);
    }
  }
  EXPECT_NE(Arrow(PathType::Enemy), "");
  EXPECT_EQ(Arrow(PathType::Own), "") << "no Neutrality arrow to fall back on";

  // The scripts read them on the instance.
  const auto read = testing_support::RunChunk(lua_, R"(
    local routes = PathfindingMgr.Instance
    return routes:GetPathPointTexture(PathfindingMgr.PathType.Enemy) ==
               routes:GetPathPointTexture(PathfindingMgr.PathType.Neutrality),
           routes:GetPathArrowTexture(PathfindingMgr.PathType.Own) == nil
  )");
  ASSERT_EQ(read.size(), 2U);
  EXPECT_TRUE(read[0].AsBool());
  EXPECT_TRUE(read[1].AsBool());
}

// A path that leaves the assets is refused before the cache is asked; the other entries load. A
// list naming one path for two styles is refused whole; the other list still loads.
TEST_F(PathfindingMgrTexturesTest, UnsafeAndRepeatedPathsAreRefused) {
  ASSERT_TRUE(packed_);
  Load(R"({ltPointRes = {"../routes/own.png", "routes/own.png", "/etc/neutral.png", 7},
           ltArrowRes = {"routes/arrow.png", "routes/arrow.png"}})");
  EXPECT_EQ(log_.CountContaining("~Error: Init path texture fail! ltPointRes[1] leaves the assets"),
            1);
  EXPECT_EQ(log_.CountContaining("~Error: Init path texture fail! ltPointRes[3] leaves the assets"),
            1);
  EXPECT_EQ(log_.CountContaining("~Error: Init path texture fail! ltPointRes[4] is no asset path"),
            1);
  EXPECT_EQ(log_.CountContaining(
                "~Error: Init path texture fail! ltArrowRes names one path for two styles"),
            1);
  EXPECT_EQ(Stats()[0], 1) << "only the one safe point texture is queued";
  ASSERT_TRUE(StepUntil([&] { return Point(PathType::Ally) != ""; }));
  StepFrames(5);
  EXPECT_EQ(Point(PathType::Own), "");
  EXPECT_EQ(Point(PathType::Neutrality), "");
  EXPECT_EQ(Arrow(PathType::Own), "");
  EXPECT_EQ(Arrow(PathType::Ally), "");
}

}  // namespace
