// Costs of the asset loaders against libzip called directly on the same bundle files:
//  - Open1000: 1,000 small assets, each in a bundle of its own made by the packer, loaded
//    synchronously through the asset-file loaders, then released and disposed (bundles
//    closed); the baseline opens each bundle file with libzip and reads the asset's bytes;
//  - AcquireRelease: 100,000 requests and releases of a shared, already loaded asset-file
//    loader; the baseline reads the same asset's bytes from an open archive 100,000 times.
// "ratio" = loaders / libzip, measured interleaved in the same run (goal: at most 1.5).
// "allocs_per_pair" counts heap allocations per warm request and release (goal: 0).

#include <zip.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigKeys.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"

namespace {

namespace fs = std::filesystem;
using orvessa::AbstractResourceLoader;
using orvessa::AssetFileLoader;
using orvessa::LoaderMode;
using Clock = std::chrono::steady_clock;

constexpr int kAssets = 1000;
constexpr int kPairs = 100000;

std::string AssetPath(int index) {
  return "items/item" + std::to_string(index) + ".txt";
}

// A player over temp folders whose streaming copy holds the packed bundles.
struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    root = bench_support::FreshRunFolder("loaders-bench");
    bench_support::ConfigureApplicationFolders(root);
    orvessa::app::RegisterSubsystems();
    orvessa::EngineConfigs::PreloadConfigs(true);
    orvessa::KResourceModule::ResetStatics();
    packed = Pack();
  }
  ~World() { fs::remove_all(root); }

  bool Pack() {
    const fs::path source = root / "source";
    std::string pack = R"({"bundles": [)";
    for (int i = 0; i < kAssets; ++i) {
      const std::string path = AssetPath(i);
      fs::create_directories((source / path).parent_path());
      std::ofstream(source / path) << "item " << i << " of the bench";
      pack += (i ? "," : "") + std::string(R"({"name": ")") + path + R"(", "files": [")" + path +
              R"("]})";
    }
    pack += "]}";
    std::ofstream(source / "pack.json") << pack;
    ext = orvessa::EngineConfigs::GetConfig(orvessa::engine_config_keys::AssetBundleExt);
    bundles = root / "streaming" / orvessa::KResourceModule::BundlesDirName() /
              orvessa::KResourceModule::GetBuildPlatformName();
    return bench_support::PackIntoStreaming(source, root);
  }

  // Disposes every released loader, and the loaders those release in turn.
  static void CollectAll() {
    while (AbstractResourceLoader::DoGarbageCollect() > 0) {
    }
  }

  engine::Player player;
  fs::path root;
  fs::path bundles;
  std::string ext;
  bool packed = false;
};

// The asset's bytes as libzip reads them from an open archive.
size_t ReadEntry(zip_t* archive, const std::string& entry, std::vector<char>& buffer) {
  zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
  if (!file) return 0;
  const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
  zip_fclose(file);
  return got > 0 ? static_cast<size_t>(got) : 0;
}

// The archive entry of an asset, as the packer writes it.
std::string EntryOf(zip_t* archive, const std::string& assetPath) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (name.size() >= assetPath.size() &&
        name.compare(name.size() - assetPath.size(), assetPath.size(), assetPath) == 0) {
      return name;
    }
  }
  return {};
}

void BM_Open1000AssetsRatio(benchmark::State& state) {
  World world;
  if (!world.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  std::vector<std::string> paths;
  std::vector<std::string> files;
  std::vector<std::string> entries;
  for (int i = 0; i < kAssets; ++i) {
    paths.push_back(AssetPath(i));
    files.push_back((world.bundles / (AssetPath(i) + world.ext)).string());
    zip_t* archive = zip_open(files.back().c_str(), ZIP_RDONLY, nullptr);
    entries.push_back(archive ? EntryOf(archive, AssetPath(i)) : std::string());
    if (archive) zip_discard(archive);
  }
  std::vector<std::shared_ptr<AssetFileLoader>> loaders(kAssets);
  std::vector<char> buffer(4096);
  double loaderSeconds = 0.0;
  double zipSeconds = 0.0;
  int64_t failures = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kAssets; ++i) {
      loaders[i] = AssetFileLoader::Load(paths[i], {}, LoaderMode::Sync);
      if (!loaders[i]->Asset()) ++failures;
    }
    for (auto& loader : loaders) loader->Release();
    World::CollectAll();
    const auto t1 = Clock::now();
    size_t bytes = 0;
    for (int i = 0; i < kAssets; ++i) {
      zip_t* archive = zip_open(files[i].c_str(), ZIP_RDONLY, nullptr);
      if (!archive) continue;
      bytes += ReadEntry(archive, entries[i], buffer);
      zip_discard(archive);
    }
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(bytes);
    loaderSeconds += std::chrono::duration<double>(t1 - t0).count();
    zipSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  if (failures > 0) state.SkipWithError("an asset did not load");
  state.counters["ratio"] = zipSeconds > 0.0 ? loaderSeconds / zipSeconds : 0.0;
}
BENCHMARK(BM_Open1000AssetsRatio)->Unit(benchmark::kMillisecond);

void BM_AcquireReleaseRatio(benchmark::State& state) {
  World world;
  if (!world.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  const std::string path = AssetPath(0);
  // One holder keeps the loader shared and loaded; the pairs come on top of it.
  const std::shared_ptr<AssetFileLoader> holder = AssetFileLoader::Load(path, {}, LoaderMode::Sync);
  if (!holder->Asset()) {
    state.SkipWithError("the asset did not load");
    return;
  }
  const std::string file = (world.bundles / (path + world.ext)).string();
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
  if (!archive) {
    state.SkipWithError("libzip cannot open the bundle");
    return;
  }
  const std::string entry = EntryOf(archive, path);
  std::vector<char> buffer(4096);
  double loaderSeconds = 0.0;
  double zipSeconds = 0.0;
  int64_t pairAllocations = 0;
  int64_t pairs = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    for (int i = 0; i < kPairs; ++i) {
      const std::shared_ptr<AssetFileLoader> loader =
          AssetFileLoader::Load(path, {}, LoaderMode::Sync);
      loader->Release();
    }
    const auto t1 = Clock::now();
    pairAllocations += bench_support::Allocations() - before;
    pairs += kPairs;
    size_t bytes = 0;
    for (int i = 0; i < kPairs; ++i) bytes += ReadEntry(archive, entry, buffer);
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(bytes);
    loaderSeconds += std::chrono::duration<double>(t1 - t0).count();
    zipSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  zip_discard(archive);
  holder->Release();
  World::CollectAll();
  state.counters["ratio"] = zipSeconds > 0.0 ? loaderSeconds / zipSeconds : 0.0;
  state.counters["allocs_per_pair"] =
      pairs > 0 ? static_cast<double>(pairAllocations) / static_cast<double>(pairs) : 0.0;
}
BENCHMARK(BM_AcquireReleaseRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
