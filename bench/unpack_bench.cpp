// Cost of the archive unpacking queue against libzip extracting the same archive directly:
// a 2,000-entry zip (20 folders of 100 text files of 2 KB) unpacked into the persistent data
// folder through DownLoadHelper.StartUnpack, one entry a frame, stepping frames until the
// archive has been deleted; the baseline opens the archive with libzip and writes every
// entry to its file through the same 2,048-byte buffer. Each run starts from a fresh copy of
// the archive and empty target folders (not timed).
// "ratio" = queue / libzip, measured interleaved in the same run (goal: at most 1.2).

#include <zip.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/update/DownLoadHelper.h"
#include "support/BenchEntry.h"
#include "support/BenchFolders.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;
constexpr size_t kEntryBytes = 2048;
constexpr int kCheckEvery = 16;

struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    root = bench_support::FreshRunFolder("unpack-bench");
    bench_support::ConfigureApplicationFolders(root);
    orvessa::app::RegisterSubsystems();
    engine::SceneObject::Create("Game")->AddComponent<bench_support::BenchEntry>();
    made = MakeArchive();
  }
  ~World() { fs::remove_all(root); }

  bool MakeArchive() {
    engine::ZipWriter writer;
    for (int folder = 0; folder < kFolders; ++folder) {
      for (int file = 0; file < kFilesPerFolder; ++file) {
        std::string text = "entry " + std::to_string(folder) + "/" + std::to_string(file) + " ";
        std::vector<uint8_t> bytes;
        while (bytes.size() < kEntryBytes) {
          bytes.insert(bytes.end(), text.begin(), text.end());
          text += static_cast<char>('a' + (bytes.size() % 26));
        }
        bytes.resize(kEntryBytes);
        writer.Add("items/f" + std::to_string(folder) + "/e" + std::to_string(file) + ".txt",
                   std::move(bytes));
      }
    }
    std::string error;
    fs::create_directories(root);
    archive = root / "pack.zip";
    return writer.WriteTo(archive.string(), error);
  }

  // A fresh copy of the archive in the persistent folder, and no unpacked files anywhere.
  void Reset() {
    fs::remove_all(root / "persistent");
    fs::remove_all(root / "direct");
    fs::create_directories(root / "persistent");
    fs::create_directories(root / "direct");
    fs::copy_file(archive, root / "persistent/pack.zip");
  }

  engine::Player player;
  fs::path root;
  fs::path archive;
  bool made = false;
};

// Extracts every entry of the archive below `target` with libzip; the count of files written.
int ExtractDirectly(const fs::path& archivePath, const fs::path& target) {
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr);
  if (!archive) return 0;
  std::array<char, 2048> buffer{};
  int written = 0;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const fs::path file = target / zip_get_name(archive, index, 0);
    fs::create_directories(file.parent_path());
    zip_file_t* data = zip_fopen_index(archive, index, 0);
    std::FILE* out = data ? std::fopen(file.c_str(), "wb") : nullptr;
    if (out) {
      zip_int64_t got = 0;
      while ((got = zip_fread(data, buffer.data(), buffer.size())) > 0) {
        std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out);
      }
      written += got == 0 ? 1 : 0;
      std::fclose(out);
    }
    if (data) zip_fclose(data);
  }
  zip_discard(archive);
  return written;
}

void BM_Unpack2000EntriesRatio(benchmark::State& state) {
  World world;
  if (!world.made) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  const fs::path unpacked = world.root / "persistent/pack.zip";
  double queueSeconds = 0.0;
  double zipSeconds = 0.0;
  int64_t frames = 0;
  bool complete = true;
  for (auto _ : state) {
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();

    const auto t0 = Clock::now();
    orvessa::DownLoadHelper::StartUnpack({"pack.zip"}, {}, {});
    // Two frames an entry would already be a fault; the bound only keeps a fault from hanging.
    // The archive is looked for every kCheckEvery frames, so that the bench's own look-ups stay
    // out of the unpacking's time; at most kCheckEvery - 1 frames are stepped after its end.
    for (int frame = 0; frame < 2 * kFolders * kFilesPerFolder; ++frame) {
      if (frame % kCheckEvery == 0 && !fs::exists(unpacked)) break;
      world.player.Step();
      ++frames;
    }
    const auto t1 = Clock::now();
    const int written = ExtractDirectly(world.archive, world.root / "direct");
    const auto t2 = Clock::now();

    complete = complete && written == kFolders * kFilesPerFolder &&
               fs::exists(world.root / "persistent/items/f19/e99.txt");
    queueSeconds += std::chrono::duration<double>(t1 - t0).count();
    zipSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  if (!complete) state.SkipWithError("an archive was not unpacked whole");
  state.counters["ratio"] = zipSeconds > 0.0 ? queueSeconds / zipSeconds : 0.0;
  state.counters["frames_per_run"] =
      state.iterations() > 0 ? static_cast<double>(frames) / static_cast<double>(state.iterations())
                             : 0.0;
}
BENCHMARK(BM_Unpack2000EntriesRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
