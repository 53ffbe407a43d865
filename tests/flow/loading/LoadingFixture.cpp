/*
 * Builds the surroundings for loading-screen tests: a config file, reset loaders, registered
 * subsystems, script bindings and two scene bundles in the streaming folder. The helpers then
 * create a screen, step frames until a scene is loaded and run Lua in the state of the shared
 * LuaModule. Loader, screen and Lua host keep static state, so it is reset before a test and again
 * after it.
 */
#include "LoadingFixture.h"

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "flow/loading/Loading.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "support/lua/LuaTestHelpers.h"

namespace loading_test {

LoadingFixture::LoadingFixture() {
  // The scripts are read from the streaming copy's "Lua" folder.
  WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt", "[Larkspan.Lua]\nLuaPath=Lua\n");
  // Set before the subsystems and the Lua host are touched below, so that the config written above
  // is in place by then.
  engine::Resources::SetFolder((Folder() / "data" / "Resources").string());
  ResetLoaderState();
  orvessa::AssetFileLoader::ResetStatics();
  orvessa::Loading::ResetStatics();
  orvessa::app::RegisterSubsystems();
  orvessa::LuaModule::Instance()->ClearAllCache();
  orvessa::ScriptBindingList::Shared().InstallInto(Lua());
  // The result is kept for the tests to check, as gtest's fatal assertions cannot be used in a
  // constructor.
  packed_ = PackSceneBundles();
}

LoadingFixture::~LoadingFixture() {
  orvessa::Loading::ResetStatics();
  orvessa::AssetFileLoader::ResetStatics();
  const std::shared_ptr<orvessa::LuaModule>& host = orvessa::LuaModule::Instance();
  // The cache is cleared before the collection, so that what it held can be collected too; both
  // are left out when the Lua state is closed.
  if (Lua().IsOpen()) {
    host->ClearAllCache();
    host->GC();
  }
  engine::Resources::SetFolder("");
  orvessa::EngineConfigs::PreloadConfigs(true);
}

lua::LuaState& LoadingFixture::Lua() {
  return LuaStateOf(*orvessa::LuaModule::Instance());
}

void LoadingFixture::Run(const std::string& chunk) {
  testing_support::RunChunk(Lua(), chunk);
}

void LoadingFixture::CollectAll() {
  // Collecting one loader can free others it held, so passes repeat until one reports nothing
  // collected.
  while (orvessa::AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
}

orvessa::Loading* LoadingFixture::MakeScreen() {
  engine::SceneObject* object = engine::SceneObject::Create("LoadingScreen");
  auto* screen = object->AddComponent<orvessa::Loading>();
  Step();
  return screen;
}

// Looks before each step, so a scene already loaded costs no frame. After 60 steps it gives up;
// the last look covers a scene that became ready in the sixtieth.
bool LoadingFixture::StepUntilLoaded(const std::string& sceneName) {
  for (int frame = 0; frame < 60; ++frame) {
    if (orvessa::Loading::IsSceneLoaded(sceneName)) return true;
    Step();
  }
  return orvessa::Loading::IsSceneLoaded(sceneName);
}

bool LoadingFixture::PackSceneBundles() {
  const std::filesystem::path source = Folder() / "bundle-source";
  WriteFile(source / "pack.json", R"({"bundles": [
    {"name": "Scene/Main.scene", "files": ["Scene/Main.scene.json"], "scenes": true},
    {"name": "Scene/FirstScene.scene", "files": ["Scene/FirstScene.scene.json"], "scenes": true}
  ]})");
  // The sound ids differ so that a test can tell which object played. "Quiet" has isOpenPlay
  // false, so hearing 33 would mean the flag was ignored.
  WriteFile(source / "Scene/Main.scene.json", R"({"format": 1, "roots": [
    {"name": "World", "components": [
      {"type": "AddSoundUIAndEffect", "fields": {"isOpenPlay": true, "openSoundID": 11}}]},
    {"name": "Camp", "components": [
      {"type": "AddSoundUIAndEffect", "fields": {"isOpenPlay": true, "openSoundID": 22}}]},
    {"name": "Quiet", "components": [
      {"type": "AddSoundUIAndEffect", "fields": {"isOpenPlay": false, "openSoundID": 33}}]},
    {"name": "Eye", "components": [{"type": "Camera"}, {"type": "AudioListener"}]}
  ]})");
  // One controller names a script and the other has no luaPath, which covers a controller without
  // a script.
  WriteFile(source / "Scene/FirstScene.scene.json", R"({"format": 1, "roots": [
    {"name": "Controller", "components": [
      {"type": "SceneControllerBase", "fields": {"luaPath": "Scene/FirstController"}}]},
    {"name": "Plain", "components": [{"type": "SceneControllerBase"}]}
  ]})");
  // Awake leaves the object's name in a global for tests to read. Name answers "self:" only when
  // it is handed the module table itself, which shows how it was called.
  WriteFile(Streaming() / "Lua" / "Scene" / "FirstController.lua.bytes", R"(
    local t = {}
    function t.Awake(self, component) controllerAwake = component.SceneObject.Name end
    function t.Name(self, suffix) return (self == t and 'self:' or 'plain:') .. tostring(suffix) end
    return t
  )");
  return PackBundles(source, loader_test::BundleRoot::Streaming);
}

}  // namespace loading_test
