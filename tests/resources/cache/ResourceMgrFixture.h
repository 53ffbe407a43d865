#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/LoaderTestSupport.h"

namespace cache_test {

// A fresh player with the asset cache's component on an object of the scene and bundles
// packed by the real packer into the application's streaming copy:
//   own bundles (one asset each, named after its path):
//     prefabs/hero.prefab.json     a template with a child "Body" (loaded as "hero")
//     prefabs/pooled.prefab.json   a template carrying PrefabPoolItem
//     data/t00.txt ... data/t11.txt  text assets
//   the index "abdict.txt" naming the shared bundle "shared", which holds
//     prefabs/shared/unit.prefab.json (template "Unit") and data/shared.txt ("shared")
// Every cache, pool, index and loader state is reset before and after each test.
class ResourceMgrFixture : public loader_test::LoaderFixture {
 protected:
  ResourceMgrFixture();
  ~ResourceMgrFixture() override;

  // Packs the bundles above (and "abdict.txt" unless withIndex is false), and the bundle
  // entries of pack.json in `extraBundles` (", {...}" each) whose files a test has written
  // below CacheSource(); false, and a test failure, when the packer fails.
  bool PackCacheBundles(bool withIndex = true, const std::string& extraBundles = "");
  std::filesystem::path CacheSource() const { return Folder() / "cache-source"; }

  orvessa::ResourceMgr& Cache() { return *cache_; }
  // The asset path of text asset number i ("data/t03.txt").
  static std::string TextPath(int i);
  // The text of a text asset, "" for anything else.
  static std::string TextOf(const engine::Object* asset);
  // Disposes every released loader, and the loaders those release in turn.
  static void CollectAll();
  static void ResetCacheState();
  // (queued loads, records, queued clones) as GetStats reports them.
  std::vector<int> Stats();

 private:
  orvessa::ResourceMgr* cache_ = nullptr;
};

}  // namespace cache_test
