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

  lua::LuaState state_;
};

// A script's synchronous texture load gives the loader back at once: the texture is there,
// and the loader waits for disposal instead of being held for the life of the process. A
// failed load leaves no loader either.
TEST_F(SpriteResourceMgrScriptTest, AScriptsTextureLoadGivesItsLoaderBack) {
  const auto results = Run(R"(
    local texture = SpriteResourceMgr.LoadTextureSync('atlas/Stars.png')
    return texture ~= nil, texture and texture.Width
  )");
  ASSERT_EQ(results.size(), 2u);
  ASSERT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 24);
  AbstractResourceLoader::ForceReleseUnusedLoaders();
  AbstractResourceLoader::DoGarbageCollect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0) << "nothing holds the loader";

  EXPECT_TRUE(Run("return SpriteResourceMgr.LoadTextureSync('atlas/Moons.png')")[0].IsNil());
  EXPECT_TRUE(
      log_.Contains("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: "
                    "atlas/Moons.png"));
  AbstractResourceLoader::ForceReleseUnusedLoaders();
  AbstractResourceLoader::DoGarbageCollect();
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
}

}  // namespace
