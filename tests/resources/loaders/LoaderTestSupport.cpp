/*
 * Supports the loader tests by resetting process-wide loader state around each test, building
 * bundle sources, packing them with the external packer and finding diagnostics entries. The
 * packing paths and extension come from the current platform and configuration, so a test that
 * runs as the editor has to configure that before it packs.
 */
#include "resources/loaders/LoaderTestSupport.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>

#include "core/entry/EngineConfigKeys.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/LoaderStateReset.h"

namespace loader_test {

namespace fs = std::filesystem;

LoaderFixture::LoaderFixture() {
  ResetLoaderState();
}

LoaderFixture::~LoaderFixture() {
  ResetLoaderState();
}

void LoaderFixture::ResetLoaderState() {
  testing_support::ForgetLoaderState();
  orvessa::EngineConfigs::PreloadConfigs(true);
}

void LoaderFixture::ConfigureAsEditor() {
  // The configuration file is written first because the preload below has to find it, and the new
  // folders must be applied before that preload runs.
  WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt",
            "[Corvane]\nProductRelPath=streaming\n");
  engine::ApplicationSettings settings;
  settings.isEditor = true;
  settings.dataPath = (Folder() / "data").string();
  settings.streamingAssetsPath = Streaming().string();
  settings.persistentDataPath = Persistent().string();
  settings.temporaryCachePath = (Folder() / "cache").string();
  engine::Application::Configure(settings);
  orvessa::EngineConfigs::PreloadConfigs(true);
  ResetLoaderState();
}

namespace {

engine::SceneObject* LiveChildNamed(engine::SceneObject* parent, const std::string& name) {
  engine::Transform* transform = parent->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
    // An object marked for destruction can still be among its parent's children, so it is skipped
    // and a lookup finds only live entries.
    if (!child->IsDestroyPending() && child->GetName() == name) return child;
  }
  return nullptr;
}

}  // namespace

engine::SceneObject* LoaderFixture::DiagnosticsEntry(const std::string& category,
                                                     const std::string& type,
                                                     const std::string& name) {
  engine::SceneObject* root = engine::SceneObject::Find(category);
  // A missing level gives null at once, so callers can't tell an absent category from an absent
  // entry.
  engine::SceneObject* group = root ? LiveChildNamed(root, type) : nullptr;
  return group ? LiveChildNamed(group, name) : nullptr;
}

std::string LoaderFixture::Platform() {
  return orvessa::KResourceModule::GetBuildPlatformName();
}

std::string LoaderFixture::BundleExt() {
  return orvessa::EngineConfigs::GetConfig(orvessa::engine_config_keys::AssetBundleExt);
}

fs::path LoaderFixture::BundlesFolder(BundleRoot root) const {
  return Root(root) / orvessa::KResourceModule::BundlesDirName() / Platform();
}

bool LoaderFixture::PackBundles(const fs::path& source, BundleRoot root) const {
  // The packer is told the platform separately, so it gets the folder above it: for
  // <root>/<bundles folder>/Windows it receives <root>/<bundles folder>.
  const fs::path out = BundlesFolder(root).parent_path();
  // Single quotes keep paths with spaces whole, and 2>&1 brings error text into the captured
  // output.
  const std::string command = "'" + std::string(ORVESSA_BUNDLE_PACKER) + "' '" + source.string() +
                              "' '" + out.string() + "' --platform '" + Platform() + "' --ext '" +
                              BundleExt() + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run the packer";
    return false;
  }
  std::array<char, 512> buffer{};
  size_t got = 0;
  // Reads until the packer closes its end, so it can't block on a full pipe before pclose waits
  // for it. An output of 1200 bytes arrives as 512, 512 and 176.
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code: exit code 1 typically arrives as 256, and a
  // packer killed by a signal fails WIFEXITED.
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok) ADD_FAILURE() << "the packer failed: " << output;
  return ok;
}

void LoaderFixture::WriteFile(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before a later
  // step reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void LoaderFixture::WriteBundleSource(const fs::path& source, const std::string& packJson,
                                      const std::vector<std::string>& files) {
  WriteFile(source / "pack.json", packJson);
  for (const std::string& file : files) WriteFile(source / file, file);
}

}  // namespace loader_test
