// 10,000 engine log lines captured into the log file through the real path (the engine log,
// the "Debugger" component's capture into its queue, one kick a frame, the writer thread's
// appends), 100 lines a frame, next to a plain loop that cuts the same lines the same way
// (first 1024 characters, trailing line ends) into one buffer written with one append. The
// "ratio" counter is captured time / plain time (goal: at most 2); "allocations" counts the
// heap allocations of the captured side once its entry pool is warm (goal: none per entry).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/helper/TextUnits.h"
#include "device/diagnostics/Debugger.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileAppend.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/ClockSource.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 10000;
constexpr int kLinesPerFrame = 100;
constexpr int kMaxUnits = 1024;

// Lines of 40 to 240 characters, every 50th one 1500 long, every 7th ending in a line end.
std::vector<std::string> MakeLines() {
  std::vector<std::string> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i) {
    const int length = i % 50 == 0 ? 1500 : 40 + (i * 37) % 200;
    std::string line = "[Net] message " + std::to_string(i) + ": ";
    line.resize(static_cast<size_t>(length), static_cast<char>('a' + i % 26));
    if (i % 7 == 0) line += "\r\n";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string_view Cut(std::string_view line) {
  std::string_view text = orvessa::TextUnits::Prefix(line, kMaxUnits);
  const size_t last = text.find_last_not_of("\n\r");
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

struct World {
  World() : clock(std::make_shared<engine::ManualClockSource>()), lines(MakeLines()) {
    const fs::path root = bench_support::FreshRunFolder("log_capture_bench");
    bench_support::ConfigureApplicationFolders(root);
    fs::create_directories(root / "persistent");
    engine::Clock::SetSource(clock);
    // The engine log's own output is not what is measured.
    engine::Debug::SetSink([](engine::LogType, const std::string&) {});
    player = std::make_unique<engine::Player>(engine::PlayerOptions{clock, 0.02});
    engine::SceneObject::Create("Debugger")->AddComponent<orvessa::Debugger>();
    player->Step();
    plainPath = (root / "plain.txt").string();
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "persistent")) {
      if (entry.path().filename().string().starts_with("output_log_")) {
        logPath = entry.path();
      }
    }
    for (const std::string& line : lines) bytesPerRun += Cut(line).size() + 1;
  }
  ~World() { engine::Debug::SetSink(nullptr); }

  void Frame() {
    clock->AdvanceMonotonic(0.02);
    player->Step();
  }

  // Every line through the engine log, a frame after each 100; done once the file holds them.
  void Captured(uintmax_t fileBytes) {
    for (int i = 0; i < kLines; ++i) {
      engine::Debug::Log(lines[static_cast<size_t>(i)]);
      if ((i + 1) % kLinesPerFrame == 0) Frame();
    }
    std::error_code error;
    while (fs::file_size(logPath, error) < fileBytes && !error) {
    }
  }

  // The same cut lines into one buffer, one append.
  void Plain() {
    plainBuffer.clear();
    for (const std::string& line : lines) {
      plainBuffer.append(Cut(line));
      plainBuffer += '\n';
    }
    engine::AppendToFile(plainPath, plainBuffer);
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  std::unique_ptr<engine::Player> player;
  std::vector<std::string> lines;
  fs::path logPath;
  std::string plainPath;
  std::string plainBuffer;
  uintmax_t bytesPerRun = 0;
};

void BM_LogCaptureRatio(benchmark::State& state) {
  World world;
  if (world.logPath.empty()) {
    state.SkipWithError("the log file was not named");
    return;
  }
  using Clock = std::chrono::steady_clock;
  // A first run warms the entry pool and the writer's buffer.
  uintmax_t expected = world.bytesPerRun;
  world.Captured(expected);
  double capturedSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  for (auto _ : state) {
    expected += world.bytesPerRun;
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    world.Captured(expected);
    const auto t1 = Clock::now();
    allocations += bench_support::Allocations() - before;
    world.Plain();
    const auto t2 = Clock::now();
    capturedSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = plainSeconds > 0.0 ? capturedSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["allocations_per_line"] =
      static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kLines);
}
BENCHMARK(BM_LogCaptureRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
