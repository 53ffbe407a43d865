// Sprite lookups by name over a 5,000-sprite index (50 atlases of 100 sprites, every atlas
// recorded) against a plain hash-map lookup of the same names in the same run. "ratio" is the
// manager's time over the map's (goal: at most 1.5). The second bench takes and releases a
// reference on recorded tags with warm pools; "allocs_per_pair" counts heap allocations per
// ref/unref pair (goal: 0).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"

namespace {

namespace fs = std::filesystem;
using orvessa::ResourceMgr;
using orvessa::SpriteResourceMgr;
using Clock = std::chrono::steady_clock;

constexpr int kAtlases = 50;
constexpr int kPerAtlas = 100;
constexpr int kLookups = 100000;

std::string TagOf(int atlas) {
  return "Atlas" + std::to_string(atlas);
}
std::string NameOf(int atlas, int sprite) {
  return "icon_" + std::to_string(atlas) + "_" + std::to_string(sprite);
}

// A player over temp folders whose streaming copy holds the index bundle, with the asset cache
// and the sprite manager; every atlas of the index is recorded from atlas objects made here.
struct World : bench_support::CacheBenchWorld {
  World() : CacheBenchWorld("sprite-bench") {
    packed = Pack();
    cache = AddCache();
    cache->SetIsInited(true);
    manager = SpriteResourceMgr::Instance();
    manager->EnableSpriteAtlasRequest(true);
    for (int a = 0; a < kAtlases; ++a) {
      auto* atlas = static_cast<engine::SpriteAtlas*>(engine::ObjectStore::Current()->Adopt(
          std::make_unique<engine::SpriteAtlas>(TagOf(a), TagOf(a))));
      for (int s = 0; s < kPerAtlas; ++s) {
        engine::Sprite* sprite =
            engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
        sprite->SetName(NameOf(a, s));
        atlas->AddSprite(sprite, true);
      }
      manager->UpdateContainer(TagOf(a), atlas);
    }
    Step();
  }

  bool Pack() {
    const fs::path source = root / "source";
    fs::create_directories(source);
    std::string atlases;
    for (int a = 0; a < kAtlases; ++a) {
      std::string names;
      for (int s = 0; s < kPerAtlas; ++s) names += (s ? ",\"" : "\"") + NameOf(a, s) + "\"";
      atlases += (a ? "," : "") + std::string(R"({"AtlasTag": ")") + TagOf(a) +
                 R"(", "SpriteNames": [)" + names + "]}";
    }
    std::ofstream(source / "aspritedict.txt") << R"({"Atlases": [)" << atlases << "]}";
    std::ofstream(source / "pack.json")
        << R"({"bundles": [{"name": "aspritedict.txt", "files": ["aspritedict.txt"]}]})";
    return bench_support::PackIntoStreaming(source, root);
  }

  bool packed = false;
  ResourceMgr* cache = nullptr;
  SpriteResourceMgr* manager = nullptr;
};

void BM_GetSpriteByName(benchmark::State& state) {
  World world;
  if (!world.packed || world.manager->GetAtlasTagId(NameOf(0, 0)) != 0) {
    state.SkipWithError("the sprite index was not read");
    return;
  }
  // The plain map holds every sprite of the index, as the manager does; the names asked for
  // visit every sprite, jumping between atlases.
  std::unordered_map<std::string, engine::Sprite*> plain;
  for (int a = 0; a < kAtlases; ++a) {
    for (int s = 0; s < kPerAtlas; ++s) {
      const std::string name = NameOf(a, s);
      plain.emplace(name, world.manager->GetSprite(name, false));
    }
  }
  std::vector<std::string> names;
  names.reserve(kLookups);
  for (int i = 0; i < kLookups; ++i)
    names.push_back(NameOf(i % kAtlases, (i / kAtlases) % kPerAtlas));
  double managerSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t misses = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const std::string& name : names) {
      engine::Sprite* sprite = world.manager->GetSprite(name, false);
      misses += sprite ? 0 : 1;
      benchmark::DoNotOptimize(sprite);
    }
    const auto middle = Clock::now();
    for (const std::string& name : names) {
      auto found = plain.find(name);
      engine::Sprite* sprite = found == plain.end() ? nullptr : found->second;
      benchmark::DoNotOptimize(sprite);
    }
    const auto end = Clock::now();
    managerSeconds += std::chrono::duration<double>(middle - start).count();
    plainSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["ratio"] = plainSeconds > 0 ? managerSeconds / plainSeconds : 0.0;
  state.counters["ns_per_lookup"] =
      managerSeconds * 1e9 / (static_cast<double>(state.iterations()) * kLookups);
  state.counters["misses"] = static_cast<double>(misses);
}
BENCHMARK(BM_GetSpriteByName)->Unit(benchmark::kMillisecond);

void BM_RefUnrefPairs(benchmark::State& state) {
  World world;
  if (!world.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  std::vector<std::string> tags;
  tags.reserve(kAtlases);
  for (int a = 0; a < kAtlases; ++a) tags.push_back(TagOf(a));
  // Warm: every record has been referenced and released once.
  for (const std::string& tag : tags) {
    world.manager->RefTag(tag, nullptr);
    world.manager->UnrefTag(tag, nullptr);
  }
  int64_t allocations = 0;
  int64_t pairs = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    for (const std::string& tag : tags) {
      world.manager->RefTag(tag, nullptr);
      world.manager->UnrefTag(tag, nullptr);
    }
    allocations += bench_support::Allocations() - before;
    pairs += static_cast<int64_t>(tags.size());
  }
  state.counters["allocs_per_pair"] = bench_support::PerUnit(allocations, pairs);
}
BENCHMARK(BM_RefUnrefPairs);

}  // namespace

BENCHMARK_MAIN();
