// Cost of the sound manager's per-frame pass, SoundManager::OnLateUpdate, over 50 queued group
// plays of cached clips (ten sound types, pools of five) and 10 watched music entries still
// fading in, next to a plain loop doing the same engine work without the manager: sorting the
// 50 request ids, then for each play the listener look-up, the pool node put under the
// listener, a source of a five-source pool given the clip and its settings and played, and the
// 10 music volumes set. The two are measured interleaved in the same run. Reports ns_raw and
// ns_bound per frame, "ratio" = bound / raw (goal: at most 1.5) and "allocations" made by the
// pass (goal: 0).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/cache/ResourceMgr.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/SideBySide.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlays = 50;
constexpr int kMusic = 10;
constexpr int kClips = 5;
constexpr int kTypes = 10;
constexpr int kPoolSize = 5;

// A mono 8-bit WAV of silence at 1000 Hz.
void WriteWav(const fs::path& path, int seconds) {
  const uint32_t frames = 1000u * static_cast<uint32_t>(seconds);
  std::string bytes = "RIFF";
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  u32(36 + frames);
  bytes += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(1000);
  u32(1000);
  u16(1);
  u16(8);
  bytes += "data";
  u32(frames);
  bytes.append(frames, static_cast<char>(128));
  std::ofstream(path, std::ios::binary) << bytes;
}

// The asset path (without the extension, as the asset cache names resources) of clip i.
std::string ClipPath(int i) {
  return "Audio/clip" + std::to_string(i);
}

struct SoundWorld {
  SoundWorld()
      : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    orvessa::app::RegisterSubsystems();
    orvessa::SoundManager::ResetStatics();
    const fs::path resources = bench_support::FreshRunFolder("sound_queue_bench") / "resources";
    fs::create_directories(resources / "Audio");
    for (int i = 0; i < kClips; ++i) WriteWav(resources / (ClipPath(i) + ".wav"), 100);
    std::ofstream(resources / "AppConfigs.txt") << "[Corvane]\nIsLoadAssetBundle = 0\n";
    engine::Resources::SetFolder(resources.string());
    orvessa::EngineConfigs::PreloadConfigs(true);
    engine::SceneObject::Create("AssetCache")->AddComponent<orvessa::ResourceMgr>();
    engine::SceneObject::Create("Ears")->AddComponent<engine::AudioListener>();
    // The asset cache's component wakes in the first frame.
    player.Step();
    for (int i = 0; i < kClips; ++i) paths.push_back(ClipPath(i));
    for (const std::string& path : paths) {
      orvessa::SoundManager::LoadSound(path, lua::LuaFunction());
    }
    for (int i = 0; i < 20; ++i) player.Step();
    // Ten non-looping music plays that fade in for a long time, all playing again after the
    // last one silenced the others.
    orvessa::SoundManager::MusicFadeTimeDur = 1.0e6f;
    orvessa::SoundManager::Init();
    for (int i = 0; i < kMusic; ++i) {
      orvessa::SoundManager::PlayMusic(paths[0], 0.0f, i, 1, 0, 1.0f, true, false);
      orvessa::SoundManager::OnLateUpdate();
    }
    orvessa::SoundManager::OpenMusic();
    std::mt19937 random(55);
    for (int i = 0; i < kPlays; ++i) ids.push_back(random());
    for (int i = 0; i < kMusic; ++i) {
      plainSources.push_back(
          engine::SceneObject::Create("plain")->AddComponent<engine::AudioSource>());
    }
    // The plain side's pools: one node with ten types of five sources, as the manager keeps.
    plainNode = engine::SceneObject::Create("plainSound");
    for (int i = 0; i < kTypes * kPoolSize; ++i) {
      plainPool.push_back(plainNode->AddComponent<engine::AudioSource>());
    }
    for (const std::string& path : paths) {
      plainClips.push_back(engine::Resources::Load<engine::AudioClip>(path));
    }
  }

  // The engine work of the 50 plays and the music volumes, without the manager's bookkeeping.
  void PlainPass(float volume) {
    scratch.assign(ids.begin(), ids.end());
    std::sort(scratch.begin(), scratch.end());
    for (int i = 0; i < kPlays; ++i) {
      engine::AudioListener* listener = engine::AudioListener::FirstListener();
      plainNode->GetTransform()->SetParent(listener->GetSceneObject()->GetTransform(), false);
      plainNode->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
      // The first idle source of the type's five, else the one played least recently.
      const size_t first = static_cast<size_t>(i % kTypes) * static_cast<size_t>(kPoolSize);
      size_t chosen = first + kPoolSize;
      size_t oldest = first;
      for (size_t k = first; k < first + kPoolSize; ++k) {
        if (!plainPool[k]->IsPlaying()) {
          if (chosen == first + kPoolSize) chosen = k;
        } else if (plainLastPlay[k] < plainLastPlay[oldest]) {
          oldest = k;
        }
      }
      if (chosen == first + kPoolSize) chosen = oldest;
      plainLastPlay[chosen] = static_cast<float>(++plainPlays);
      engine::AudioSource* source = plainPool[chosen];
      source->SetPriority(50);
      source->SetPitch(1.0f);
      if (engine::AudioClip* held = source->Clip().Get()) held->UnloadAudioData();
      source->SetClip(engine::Ref<engine::AudioClip>(plainClips[static_cast<size_t>(i % kClips)]));
      source->SetVolume(volume);
      source->SetLoop(false);
      source->Play();
    }
    for (engine::AudioSource* source : plainSources) source->SetVolume(volume);
  }

  void AskPlays() {
    for (int i = 0; i < kPlays; ++i) {
      orvessa::SoundManager::PlaySound(paths[static_cast<size_t>(i % kClips)], 0.0f, i % 10, 5, 0,
                                       1.0f, true, true);
    }
  }

  engine::Player player;
  std::vector<std::string> paths;
  std::vector<uint32_t> ids;
  std::vector<uint32_t> scratch;
  std::vector<engine::AudioSource*> plainSources;
  engine::SceneObject* plainNode = nullptr;
  std::vector<engine::AudioSource*> plainPool;
  std::vector<engine::AudioClip*> plainClips;
  std::vector<float> plainLastPlay =
      std::vector<float>(static_cast<size_t>(kTypes) * static_cast<size_t>(kPoolSize), 0.0f);
  int64_t plainPlays = 0;
};

void BM_SoundQueuePass(benchmark::State& state) {
  // One world for every run of the benchmark: the loaders' state outlives a player.
  static SoundWorld world;
  world.scratch.reserve(kPlays);
  bench_support::SideBySide timing;
  int64_t allocations = 0;
  float volume = 0.5f;
  for (auto _ : state) {
    world.AskPlays();
    const int64_t before = bench_support::Allocations();
    timing.Measure(
        1, [&] { world.PlainPass(volume); }, [&] { orvessa::SoundManager::OnLateUpdate(); });
    allocations += bench_support::Allocations() - before;
    volume = volume > 0.9f ? 0.5f : volume + 0.01f;
    benchmark::DoNotOptimize(world.scratch.data());
  }
  timing.Report(state);
  state.counters["allocations"] = static_cast<double>(allocations);
  // What the pass kept busy: the sound sources of the pools and the music entries playing.
  engine::SceneObject* sound = engine::SceneObject::Find("Ears/sound");
  engine::SceneObject* music = engine::SceneObject::Find("Ears/music");
  state.counters["sound_sources"] =
      sound ? static_cast<double>(sound->GetComponents<engine::AudioSource>().size()) : 0.0;
  int playingMusic = 0;
  if (music) {
    for (engine::AudioSource* source : music->GetComponents<engine::AudioSource>()) {
      playingMusic += source->IsPlaying() ? 1 : 0;
    }
  }
  state.counters["music_playing"] = playingMusic;
}
BENCHMARK(BM_SoundQueuePass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
