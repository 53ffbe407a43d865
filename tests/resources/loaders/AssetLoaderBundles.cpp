/*
 * Sets up and clears the Lua host and the asset loader's statics around each test, and writes and
 * packs the small bundle set that the asset-loader suites read. The constructor prepares the host
 * before a test body runs; packing is a separate call whose result the suites check themselves.
 * The Lua host is a shared instance, so the destructor has to remove what a test's scripts left in
 * it.
 */
#include "resources/loaders/AssetLoaderBundles.h"

#include "app/Subsystems.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "support/lua/LuaTestHelpers.h"

namespace loader_test {

AssetLoaderFixture::AssetLoaderFixture() {
  // Reset here as well as in the destructor, so a test starts clean even after one that did not
  // use this fixture.
  orvessa::AssetFileLoader::ResetStatics();
  orvessa::app::RegisterSubsystems();
  orvessa::ScriptBindingList::Shared().InstallInto(Lua());
}

AssetLoaderFixture::~AssetLoaderFixture() {
  orvessa::AssetFileLoader::ResetStatics();
  orvessa::AppDefine::UILog = 0;
  const std::shared_ptr<orvessa::LuaModule>& host = orvessa::LuaModule::Instance();
  // A test may have closed the Lua state, and then there is nothing to run a chunk in or to
  // collect.
  if (Lua().IsOpen()) {
    // Scripts may have stopped the collector; their callbacks go with their globals.
    testing_support::RunChunk(Lua(), "collectgarbage('restart')");
    // The cache is cleared before the collection, so that what only the cache kept alive can go in
    // this same pass.
    host->ClearAllCache();
    host->GC();
  }
}

lua::LuaState& AssetLoaderFixture::Lua() {
  return LuaStateOf(*orvessa::LuaModule::Instance());
}

void AssetLoaderFixture::CollectAll() {
  // Disposing an asset loader releases its bundle loader, which may only be ready for a later
  // pass. One pass is therefore not enough, and the loop runs until a pass disposes nothing.
  while (orvessa::AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
}

bool AssetLoaderFixture::PackAssetBundles() {
  const std::filesystem::path source = Folder() / "bundle-source";
  // The bundle ui/misnamed.txt lists ui/elsewhere.txt on purpose, so it opens but has no asset
  // under its own name. The atlas bundle also carries the texture that its sprites refer to.
  WriteFile(source / "pack.json", R"({"bundles": [
    {"name": "ui/title.txt", "files": ["ui/title.txt"]},
    {"name": "ui/other.txt", "files": ["ui/other.txt"]},
    {"name": "ui/panel.prefab.json", "files": ["ui/panel.prefab.json"]},
    {"name": "ui/icons.atlas.json", "files": ["ui/icons.atlas.json", "ui/icons.texture.json"]},
    {"name": "ui/misnamed.txt", "files": ["ui/elsewhere.txt"]},
    {"name": "scenes/battle", "files": ["scenes/battle.scene.json"], "scenes": true},
    {"name": "scenes/broken", "files": ["scenes/broken.scene.json"], "scenes": true}
  ]})");
  WriteFile(source / "ui/title.txt", "title");
  WriteFile(source / "ui/other.txt", "other");
  WriteFile(source / "ui/elsewhere.txt", "elsewhere");
  WriteFile(source / "ui/panel.prefab.json",
            R"({"format": 1, "root": {"name": "Panel", "children": [{"name": "Body"}]}})");
  WriteFile(source / "ui/icons.texture.json", R"({"width": 64, "height": 32})");
  // The two 32 by 32 rectangles split the 64 by 32 texture in halves: Star starts at x 0 and Moon
  // at x 32.
  WriteFile(source / "ui/icons.atlas.json", R"({"tag": "Icons", "sprites": [
    {"name": "Star", "texture": "ui/icons.texture.json", "rect": [0, 0, 32, 32]},
    {"name": "Moon", "texture": "ui/icons.texture.json", "rect": [32, 0, 32, 32]}]})");
  WriteFile(source / "scenes/battle.scene.json",
            R"({"format": 1, "roots": [{"name": "BattleRoot"}, {"name": "Camp"}]})");
  // The root's name is a number instead of a string, so the file is valid JSON but not valid scene
  // data.
  WriteFile(source / "scenes/broken.scene.json", R"({"format": 1, "roots": [{"name": 5}]})");
  // Packing comes last because the packer reads the files written above.
  return PackBundles(source, BundleRoot::Streaming);
}

}  // namespace loader_test
