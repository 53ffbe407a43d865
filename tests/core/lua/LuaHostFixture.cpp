#include "LuaHostFixture.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/KResourceModule.h"
#include "support/LoaderStateReset.h"

namespace lua_host_testing {

namespace fs = std::filesystem;
using orvessa::EngineConfigs;
using orvessa::LuaModule;

LuaHostFixture::LuaHostFixture() {
  // Scripts are read through the shared byte loaders, over this test's folders; the resource
  // subsystem's registration installs them as the host's script source.
  orvessa::app::RegisterSubsystems();
  testing_support::ForgetLoaderState();
  engine::Resources::SetFolder(Settings().string());
  Configure();
}

LuaHostFixture::~LuaHostFixture() {
  module_.reset();
  testing_support::ForgetLoaderState();
  // Back to the built-in configuration and a host that is not the editor.
  engine::Application::Reset();
  engine::Resources::SetFolder("");
  EngineConfigs::PreloadConfigs(true);
}

void LuaHostFixture::TearDown() {
  for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
    engine::DestroyImmediate(root);
  }
  const auto& shared = LuaModule::Instance();
  shared->ClearAllCache();
  if (LuaStateOf(*shared).IsOpen()) shared->GC();
  if (module_) {
    module_->ClearAllCache();
    if (LuaStateOf(*module_).IsOpen()) module_->GC();
  }
  testing_support::ExpectNoCountedReferencesInAnyState();
}

void LuaHostFixture::Configure(const std::string& extraLines) {
  fs::create_directories(Settings());
  std::ofstream(Settings() / "AppConfigs.txt", std::ios::binary | std::ios::trunc)
      << "[Larkspan.Lua]\nLuaPath=Lua\n"
      << extraLines;
  EngineConfigs::PreloadConfigs(true);
}

void LuaHostFixture::BecomeEditorHost() {
  engine::ApplicationSettings settings;
  settings.isEditor = true;
  settings.dataPath = (Folder() / "data").string();
  settings.streamingAssetsPath = Root(Copy::Streaming).string();
  settings.persistentDataPath = Root(Copy::Persistent).string();
  settings.temporaryCachePath = (Folder() / "cache").string();
  engine::Application::Configure(settings);
  // The editor reads the game's configuration from the data folder's Resources, which is
  // where Configure writes it; reloading it also works the editor-host flag out afresh.
  EngineConfigs::PreloadConfigs(true);
  // The resource roots are the editor's from now on.
  orvessa::KResourceModule::ResetStatics();
}

fs::path LuaHostFixture::Root(Copy where) const {
  return Folder() / (where == Copy::Persistent ? "persistent" : "streaming");
}

void LuaHostFixture::WriteFile(const std::string& relativePath, const orvessa::Bytes& bytes,
                               Copy where) {
  const fs::path path = Root(where) / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

LuaModule& LuaHostFixture::Module() {
  if (!module_) module_ = std::make_shared<LuaModule>();
  return *module_;
}

}  // namespace lua_host_testing
