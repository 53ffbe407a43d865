// MD5 of a 64 MiB file through LargeMD5Task's stepped checksum (1 MiB blocks, one buffer, the
// file read once) next to nettle's MD5 of the same file read into memory in one go. The
// player's clock is manual, so the task hashes the whole file inside Start; the frame that
// reports the end is not counted. The "ratio" counter is stepped time / one-go time (goal: at
// most 1.1).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nettle/md5.h>

#include "core/helper/Md5Hex.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/update/LargeMD5Task.h"
#include "support/BenchEntry.h"
#include "support/BenchFolders.h"

namespace {

constexpr size_t kFileBytes = size_t{64} << 20;

struct World {
  World() : clock(std::make_shared<engine::ManualClockSource>()) {
    const std::filesystem::path root = bench_support::FreshRunFolder("update_md5_bench");
    bench_support::ConfigureApplicationFolders(root);
    player = std::make_unique<engine::Player>(engine::PlayerOptions{clock, 0.02});
    engine::SceneObject::Create("Game")->AddComponent<bench_support::BenchEntry>();
    path = (root / "persistent" / "large.bin").string();
    std::filesystem::create_directories(root / "persistent");
    std::vector<char> bytes(kFileBytes);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) >> 7);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    player->Step();
  }
  void Frame() {
    clock->AdvanceMonotonic(0.02);
    player->Step();
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  std::unique_ptr<engine::Player> player;
  std::string path;
};

// The one-go way: the whole file in memory, one MD5 call.
std::string OneGoMd5(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::vector<uint8_t> bytes(kFileBytes);
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(stream.gcount()));
  return orvessa::Md5Hex(std::span<const uint8_t>(bytes));
}

void BM_SteppedMd5Ratio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  double steppedSeconds = 0.0;
  double oneGoSeconds = 0.0;
  for (auto _ : state) {
    auto task = std::make_shared<orvessa::LargeMD5Task>(world.path, 0);
    auto t0 = Clock::now();
    task->Start();
    auto t1 = Clock::now();
    world.Frame();  // reports the end; not counted
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(OneGoMd5(world.path));
    auto t3 = Clock::now();
    steppedSeconds += std::chrono::duration<double>(t1 - t0).count();
    oneGoSeconds += std::chrono::duration<double>(t3 - t2).count();
    if (task->finishedCode() != 1) state.SkipWithError("the stepped checksum failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
  state.counters["ratio"] = oneGoSeconds > 0.0 ? steppedSeconds / oneGoSeconds : 0.0;
}
BENCHMARK(BM_SteppedMd5Ratio)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
