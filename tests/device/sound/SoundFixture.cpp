/*
 * Lays out a resources folder with five clips and a config, starts the asset cache on it, and lets
 * tests step the sound manager and read back what it did. Stepping goes through Frame, which runs
 * the manager's late pass by hand. Reading goes from the listener object's named children to their
 * audio sources, or from the script table `events`. The manager, cache and loader keep static
 * state, so it is reset before setup and again afterwards.
 */
#include "device/sound/SoundFixture.h"

#include <filesystem>
#include <fstream>

#include "core/entry/EngineConfigs.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"
#include "support/LoaderStateReset.h"

namespace sound_test {

namespace fs = std::filesystem;

SoundFixture::SoundFixture() {
  orvessa::SoundManager::ResetStatics();
  orvessa::ResourceMgr::ResetStatics();
  testing_support::ForgetLoaderState();
  const fs::path resources = Folder() / "resources";
  fs::create_directories(resources / "Audio");
  for (const char* name : {"blip", "step", "voice", "jingle", "theme"}) {
    fs::copy_file(fs::path(ORVESSA_TEST_FIXTURES) / "sound" / (std::string(name) + ".wav"),
                  resources / "Audio" / (std::string(name) + ".wav"));
  }
  // The cache loads from the resources folder instead of bundles.
  std::ofstream(resources / "AppConfigs.txt") << "[Corvane]\nIsLoadAssetBundle = 0\n";
  // The temporary stream above closes at the end of its statement, so the config is complete on
  // disk before the folder is set and the configs are loaded.
  engine::Resources::SetFolder(resources.string());
  orvessa::EngineConfigs::PreloadConfigs(true);
  engine::SceneObject::Create("AssetCache")->AddComponent<orvessa::ResourceMgr>();
  ears_ = Make("Ears");
  ears_->AddComponent<engine::AudioListener>();
  Run(R"(
    events = {}
    Events = { Emit = function(self, name, p1) events[#events + 1] = name .. ':' .. tostring(p1) end }
    printed = {}
    printd = function(line) printed[#printed + 1] = line end
    warning = function() end
  )");
}

SoundFixture::~SoundFixture() {
  orvessa::SoundManager::ResetStatics();
  orvessa::ResourceMgr::ResetStatics();
  testing_support::ForgetLoaderState();
  engine::Resources::SetFolder("");
  orvessa::EngineConfigs::PreloadConfigs(true);
}

void SoundFixture::TearDown() {
  orvessa::SoundManager::ResetStatics();
  ScriptFixture::TearDown();
}

void SoundFixture::Frame() {
  Step();
  orvessa::SoundManager::OnLateUpdate();
}

void SoundFixture::Preload(const std::vector<const char*>& paths) {
  for (const char* path : paths) orvessa::SoundManager::LoadSound(path, lua::LuaFunction());
  Settle();
}

void SoundFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Eight passes is a fixed budget shared by all queued loads; nothing here checks that they have
// finished.
void SoundFixture::Settle() {
  Frames(8);
}

// A node that does not exist yet, or was destroyed, reads as having no sources, so callers need no
// separate check.
std::vector<engine::AudioSource*> SoundFixture::Sources(const std::string& node) const {
  engine::Transform* child = ears_->GetTransform()->Find(node);
  if (!child) return {};
  return child->GetSceneObject()->GetComponents<engine::AudioSource>();
}

engine::AudioSource* SoundFixture::SourceOf(const std::string& node,
                                            const std::string& clipName) const {
  for (engine::AudioSource* source : Sources(node)) {
    if (source->Clip() && source->Clip()->GetName() == clipName) return source;
  }
  return nullptr;
}

std::vector<std::string> SoundFixture::Playing(const std::string& node) const {
  std::vector<std::string> names;
  for (engine::AudioSource* source : Sources(node)) {
    if (source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->GetName());
  }
  return names;
}

std::vector<std::string> SoundFixture::Events() {
  std::vector<std::string> names;
  const auto results = Run("return table.concat(events, '|')");
  std::string all = results.empty() ? "" : results[0].AsString();
  size_t start = 0;
  // For "a:1|b:2" the first bar is at 3, giving "a:1" and start 4; the next search finds none, and
  // substr clamps its huge count to the end, giving "b:2". An empty string skips the loop, so no
  // events means an empty list rather than one empty name.
  while (!all.empty() && start <= all.size()) {
    const size_t bar = all.find('|', start);
    names.push_back(all.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return names;
}

}  // namespace sound_test
