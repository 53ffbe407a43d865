#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "sprites/SpriteFixture.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::AssetFileLoader;

// The sprite manager as a script reaches it, over the packed sprite bundles.
class SpriteResourceMgrScriptTest : public sprites_test::SpriteFixture {
 protected:
  SpriteResourceMgrScriptTest() {
    PackSprites();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(state_);
  }
  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(state_, chunk);
  }
  // Disposes every loader nobody holds (a disposed loader gives back the bundle loader it
  // held, which goes in the next pass); the number of asset-file loaders left.
  static int AssetFileLoadersLeft() {
    do {
      AbstractResourceLoader::ForceReleseUnusedLoaders();
    } while (AbstractResourceLoader::DoGarbageCollect() > 0);
    return AbstractResourceLoader::GetCount<AssetFileLoader>();
  }
  // Whether the script's global texture is still a live object.
  bool TextureLives() {
    return Run("return pcall(function() return texture.Width end)")[0].AsBool();
  }

  lua::LuaState state_;
};

// A script's synchronous texture load hands it the loader too, as the second result: the
// texture lives while the script holds the loader, through collection passes, and goes with
// it once the script gives the loader back. A failed load gives nil twice and holds nothing.
TEST_F(SpriteResourceMgrScriptTest, AScriptsTextureLoadHandsItTheLoaderToGiveBack) {
  const auto results = Run(R"(
    texture, loader = SpriteResourceMgr.LoadTextureSync('atlas/Stars.png')
    return texture.Width, loader.RefCount
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].AsInteger(), 24);
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_EQ(AssetFileLoadersLeft(), 1);
  Step();
  EXPECT_TRUE(TextureLives()) << "held by the script's loader";

  Run("loader:Release() loader = nil");
  EXPECT_EQ(AssetFileLoadersLeft(), 0);
  EXPECT_FALSE(TextureLives()) << "given back with its loader";

  const auto failed = Run("return SpriteResourceMgr.LoadTextureSync('atlas/Moons.png')");
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_TRUE(failed[0].IsNil());
  EXPECT_TRUE(failed[1].IsNil());
  EXPECT_TRUE(
      log_.Contains("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: "
                    "atlas/Moons.png"));
  EXPECT_EQ(AssetFileLoadersLeft(), 0);
}

}  // namespace
