// The asset loads as the scripts call them, through the real bindings.

#include <gtest/gtest.h>

#include <string>

#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::AssetFileLoader;

// Packs the bundles before a script runs, since the chunk loads from them at once. The outcome is
// kept for the test to assert.
class AssetLoadScriptsTest : public loader_test::AssetLoaderFixture {
 protected:
  AssetLoadScriptsTest() { packed_ = PackAssetBundles(); }
  bool packed_ = false;
};

TEST_F(AssetLoadScriptsTest, TheModulesLoadsHandTheAssetToTheCallbackAndTheLoaderBack) {
  ASSERT_TRUE(packed_);
  // Results go into the global table got because the asynchronous callbacks run after the chunk
  // has returned. The loaders asyncLoader and failed are globals too, so that the second chunk can
  // release them.
  testing_support::RunChunk(Lua(), R"(
    got = {}
    local loader = KResourceModule.LoadBundle('ui/title.txt', function(ok, asset)
      got.syncOk = ok; got.syncText = asset.Text
    end)
    got.refCount = loader.RefCount
    got.url = loader.Url
    got.sameAsset = loader.Asset.Text
    loader:Release()
    asyncLoader = KResourceModule.LoadBundleAsync('ui/other.txt', function(ok, asset)
      got.asyncOk = ok; got.asyncText = asset.Text
    end)
    got.asyncAtOnce = got.asyncOk ~= nil
    got.atlasSync = KResourceModule.LoadAtlasBundle('ui/icons.atlas.json', nil).Asset ~= nil
    KResourceModule.LoadAtlasAsync('ui/icons.atlas.json', function(ok, atlas) got.atlasOk = ok end)
    got.failCalls = 0
    failed = AssetFileLoader.Load('ui/missing.txt', function(ok, asset)
      got.failCalls = got.failCalls + 1; got.failOk = ok; got.failAsset = asset
    end, LoaderMode.Async)
  )");
  StepFrames(10);
  const lua::LuaTable got = Global("got").AsTable();
  // Each default differs from the expected value, so a field the script never wrote fails its
  // check instead of passing by accident.
  EXPECT_TRUE(got.TryGet<bool>("syncOk", false));
  EXPECT_EQ(got.TryGet<std::string>("syncText", ""), "title");
  EXPECT_EQ(got.TryGet<int>("refCount", -1), 1);
  EXPECT_EQ(got.TryGet<std::string>("url", ""), "ui/title.txt" + BundleExt());
  EXPECT_EQ(got.TryGet<std::string>("sameAsset", ""), "title");
  // The script compared got.asyncOk with nil right after the call, so false means that the
  // callback had not run before LoadBundleAsync returned.
  EXPECT_FALSE(got.TryGet<bool>("asyncAtOnce", true));
  EXPECT_TRUE(got.TryGet<bool>("asyncOk", false));
  EXPECT_EQ(got.TryGet<std::string>("asyncText", ""), "other");
  EXPECT_TRUE(got.TryGet<bool>("atlasOk", false));
  EXPECT_TRUE(got.TryGet<bool>("atlasSync", false));
  EXPECT_EQ(got.TryGet<int>("failCalls", -1), 1);
  EXPECT_FALSE(got.TryGet<bool>("failOk", true));
  // Assigning nil to a Lua field leaves no key behind, so the missing key together with failCalls
  // of 1 shows that the callback was handed nil.
  EXPECT_FALSE(got.ContainsKey("failAsset"));
  // Drops the script's references after the releases, so nothing in Lua still holds the loaders
  // when the following frames dispose them.
  testing_support::RunChunk(
      Lua(), "asyncLoader:Release() failed:Release() asyncLoader = nil failed = nil got = nil");
  StepFrames(10);
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
}

}  // namespace
