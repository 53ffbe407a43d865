/*
 * Gives the cache tests a known start: it clears the process-wide state, registers the subsystems,
 * then adds the cache component to a new scene object, in that order. Packing is a separate call
 * made by the derived fixtures or tests, so that they can choose whether the index exists. It
 * writes the source files and pack.json below one folder and hands that folder to the packer. The
 * remaining helpers read results back or run the loader collection until it has nothing left to
 * do.
 */
#include "resources/cache/ResourceMgrFixture.h"

#include <cstdio>

#include "app/Subsystems.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/PrefabPool.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "sprites/SpriteResourceMgr.h"

namespace cache_test {

ResourceMgrFixture::ResourceMgrFixture() {
  ResetCacheState();
  orvessa::app::RegisterSubsystems();
  engine::SceneObject* host = engine::SceneObject::Create("AssetCache");
  cache_ = host->AddComponent<orvessa::ResourceMgr>();
}

ResourceMgrFixture::~ResourceMgrFixture() {
  ResetCacheState();
}

// Runs on both sides of a test because these statics outlive the fixture; a test that stops
// halfway leaves no records, pools or index entries to the next one.
void ResourceMgrFixture::ResetCacheState() {
  orvessa::ResourceMgr::ResetStatics();
  orvessa::AssetBundleDict::Clear();
  orvessa::PrefabPool::ResetStatics();
  orvessa::KBehaviour::ResetStatics();
  orvessa::SpriteResourceMgr::ResetStatics();
  orvessa::AssetFileLoader::ResetStatics();
  orvessa::SoundManager::IsResourceReady = false;
  ResetLoaderState();
}

std::string ResourceMgrFixture::TextPath(int i) {
  char name[32];
  std::snprintf(name, sizeof(name), "data/t%02d.txt", i);
  return name;
}

std::string ResourceMgrFixture::TextOf(const engine::Object* asset) {
  const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
  // The cast gives null for a null pointer as well as for another asset type, so a failed load and
  // an empty text look the same here.
  return text ? text->GetText() : std::string();
}

void ResourceMgrFixture::CollectAll() {
  // Disposing one loader can release others, which a later pass then picks up, so the loop ends
  // only on a pass that disposes nothing.
  while (orvessa::AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
}

std::vector<int> ResourceMgrFixture::Stats() {
  std::vector<int> stats;
  Cache().GetStats([&stats](int32_t loads, int32_t records, int32_t clones) {
    stats = {loads, records, clones};
  });
  return stats;
}

bool ResourceMgrFixture::PackCacheBundles(bool withIndex, const std::string& extraBundles) {
  const std::filesystem::path source = CacheSource();
  std::string bundles = R"(
    {"name": "prefabs/hero.prefab.json", "files": ["prefabs/hero.prefab.json"]},
    {"name": "prefabs/pooled.prefab.json", "files": ["prefabs/pooled.prefab.json"]},
    {"name": "shared", "files": ["prefabs/shared/unit.prefab.json", "data/shared.txt"]})";
  for (int i = 0; i < 12; ++i) {
    // For i = 3 this appends a comma and an entry named "data/t03.txt" holding that one file. The
    // file's text is its own path, so a test can tell which asset it was given.
    bundles += R"(, {"name": ")" + TextPath(i) + R"(", "files": [")" + TextPath(i) + R"("]})";
    WriteFile(source / TextPath(i), TextPath(i));
  }
  if (withIndex) {
    bundles += R"(, {"name": "abdict.txt", "files": ["abdict.txt"]})";
    WriteFile(source / "abdict.txt",
              "prefabs/shared/unit.prefab.json|shared\ndata/shared.txt|shared\n");
  }
  // The extra entries are spliced in unchanged, so they have to begin with their own comma.
  WriteFile(source / "pack.json", R"({"bundles": [)" + bundles + extraBundles + "]}");
  WriteFile(source / "prefabs/hero.prefab.json",
            R"({"format": 1, "root": {"name": "Hero", "children": [{"name": "Body"}]}})");
  WriteFile(source / "prefabs/pooled.prefab.json",
            R"({"format": 1, "root": {"name": "Pooled", "components": [
              {"type": "PrefabPoolItem"}]}})");
  WriteFile(source / "prefabs/shared/unit.prefab.json",
            R"({"format": 1, "root": {"name": "Unit"}})");
  WriteFile(source / "data/shared.txt", "shared");
  return PackBundles(source, loader_test::BundleRoot::Streaming);
}

}  // namespace cache_test
