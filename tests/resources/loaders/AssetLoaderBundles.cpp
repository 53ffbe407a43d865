#include "resources/loaders/AssetLoaderBundles.h"

#include "core/settings/AppDefine.h"
#include "resources/loaders/AssetFileLoader.h"

namespace loader_test {

AssetLoaderFixture::AssetLoaderFixture() {
  orvessa::AssetFileLoader::ResetStatics();
}

AssetLoaderFixture::~AssetLoaderFixture() {
  orvessa::AssetFileLoader::ResetStatics();
  orvessa::AppDefine::UILog = 0;
}

bool AssetLoaderFixture::PackAssetBundles() {
  const std::filesystem::path source = Folder() / "bundle-source";
  WriteFile(source / "pack.json", R"({"bundles": [
    {"name": "ui/title.txt", "files": ["ui/title.txt"]},
    {"name": "ui/other.txt", "files": ["ui/other.txt"]},
    {"name": "ui/panel.prefab.json", "files": ["ui/panel.prefab.json"]},
    {"name": "ui/icons.atlas.json", "files": ["ui/icons.atlas.json", "ui/icons.texture.json"]},
    {"name": "ui/misnamed.txt", "files": ["ui/elsewhere.txt"]},
    {"name": "scenes/battle", "files": ["scenes/battle.scene.json"], "scenes": true}
  ]})");
  WriteFile(source / "ui/title.txt", "title");
  WriteFile(source / "ui/other.txt", "other");
  WriteFile(source / "ui/elsewhere.txt", "elsewhere");
  WriteFile(source / "ui/panel.prefab.json",
            R"({"format": 1, "root": {"name": "Panel", "children": [{"name": "Body"}]}})");
  WriteFile(source / "ui/icons.texture.json", R"({"width": 64, "height": 32})");
  WriteFile(source / "ui/icons.atlas.json", R"({"tag": "Icons", "sprites": [
    {"name": "Star", "texture": "ui/icons.texture.json", "rect": [0, 0, 32, 32]},
    {"name": "Moon", "texture": "ui/icons.texture.json", "rect": [32, 0, 32, 32]}]})");
  WriteFile(source / "scenes/battle.scene.json",
            R"({"format": 1, "roots": [{"name": "BattleRoot"}, {"name": "Camp"}]})");
  return PackBundles(source, BundleRoot::Streaming);
}

}  // namespace loader_test
