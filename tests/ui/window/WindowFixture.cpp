/*
 * Builds a small running player around the window manager and takes it down again. The constructor
 * sets the shared state first (resource folder, Lua state, layer names), then makes the scene
 * objects, and ends with Configure(), which makes the manager when all of that is in place. Tests
 * then pack templates and write scripts; the scripts report through the Lua global calls, which
 * Calls() copies into C++. The destructor drops the manager before it clears the cache and
 * collects Lua's garbage.
 */
#include "ui/window/WindowFixture.h"

#include <fstream>

#include "camera/SceneManager.h"
#include "core/entry/EngineConfigs.h"
#include "core/entry/QuietEntry.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/TapRecognizer.h"
#include "platform/lua/Lua.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/window/WindowInteractHelper.h"

namespace window_test {

using orvessa::AppDefine;
using orvessa::LuaModule;

WindowFixture::WindowFixture()
    : useUIRes_(AppDefine::UseUIRes, true),
      atlasMode_(AppDefine::AtlasMode, 0),
      cacheMode_(LuaModule::CacheMode, true) {
  engine::Resources::SetFolder((Folder() / "data" / "Resources").string());
  Host().ClearAllCache();
  LuaStateOf(Host()).Reset();
  orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
  // Scripts look calls up as a global each time they note something, so it has to exist before a
  // window runs, and ClearCalls() may swap in a new table at any point.
  Lua("function printd(...) end\ncalls = {}");
  // The layers of the models shown in windows.
  engine::LayerMask::SetLayerName(11, "ModOnUI");
  engine::LayerMask::SetLayerName(18, "ModOnUI2");
  engine::LayerMask::SetLayerName(21, "ModOnUI3");
  engine::SceneObject* entry = engine::SceneObject::Create("Game");
  entry->AddComponent<testing_support::QuietEntry>();
  entry->AddComponent<orvessa::WindowInteractHelper>();
  // The stack works beside a scene input dispatcher, which governs the taps.
  engine::SceneObject* scene = engine::SceneObject::Create("SceneManager");
  scene->AddComponent<engine::gestures::GestureLibrary>();
  scene->AddComponent<engine::gestures::TapRecognizer>();
  scene->AddComponent<orvessa::SceneManager>();
  engine::SceneObject* root = engine::SceneObject::Create("UIRoot");
  root->SetTag("UIRoot");
  Configure("[Corvane.UI]\nUIModuleBridge = WindowLuaBridge\n");
}

WindowFixture::~WindowFixture() {
  orvessa::ResetUIModuleInstance();
  Host().ClearAllCache();
  if (LuaStateOf(Host()).IsOpen()) {
    testing_support::RunChunk(LuaStateOf(Host()), "calls = nil collectgarbage('restart')");
    Host().GC();
  }
  engine::Resources::SetFolder("");
  orvessa::EngineConfigs::PreloadConfigs(true);
  engine::LayerMask::Reset();
}

// The Larkspan.Lua section is written on every call, so LuaPath and Scripts() agree on the folder
// Lua. The given lines replace those of an earlier call, the UIModuleBridge line included. The
// file must be written and read before the new manager is made from it.
void WindowFixture::Configure(const std::string& lines) {
  WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt",
            "[Larkspan.Lua]\nLuaPath=Lua\n" + lines);
  orvessa::EngineConfigs::PreloadConfigs(true);
  orvessa::ResetUIModuleInstance();
  orvessa::UIModule::Instance();
}

// Both strings are pasted in unescaped. Empty assetFields leave an empty fields object, while
// extraComponents follows the closing brace of the UIWindowAsset entry directly and so must bring
// its own leading comma.
std::string WindowFixture::WindowJson(const std::string& name, const std::string& assetFields,
                                      const std::string& extraComponents) {
  return R"({"format": 1, "root": {"name": ")" + name + R"(", "components": [
      {"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"matchWidthOrHeight": 0.5}},
      {"type": "UIWindowAsset", "fields": {)" +
         assetFields + "}}" + extraComponents + R"(],
    "children": [{"name": "Body", "children": [
      {"name": "Button", "components": [{"type": "Image"}, {"type": "Button"}]}]}]}})";
}

void WindowFixture::PackWindows(const std::vector<Template>& own,
                                const std::vector<Template>& indexed,
                                const std::string& prefabUrls) {
  const std::filesystem::path source = Folder() / "window-source";
  std::string bundles;
  for (const Template& item : own) {
    if (!bundles.empty()) bundles += ", ";
    bundles += R"({"name": ")" + item.assetPath + R"(", "files": [")" + item.assetPath + R"("]})";
    WriteFile(source / item.assetPath, item.json);
  }
  std::string index;
  if (!indexed.empty()) {
    std::string files;
    for (const Template& item : indexed) {
      if (!files.empty()) files += ", ";
      files += "\"" + item.assetPath + "\"";
      index += item.assetPath + "|indexed\n";
      WriteFile(source / item.assetPath, item.json);
    }
    if (!bundles.empty()) bundles += ", ";
    bundles += R"({"name": "indexed", "files": [)" + files + "]}";
  }
  // Both lists are written even when empty, as the manifest below names them in every case.
  WriteFile(source / "abdict.txt", index);
  WriteFile(source / "aprefurldict.txt", prefabUrls);
  if (!bundles.empty()) bundles += ", ";
  bundles += R"({"name": "abdict.txt", "files": ["abdict.txt"]}, )"
             R"({"name": "aprefurldict.txt", "files": ["aprefurldict.txt"]})";
  WriteFile(source / "pack.json", R"({"bundles": [)" + bundles + "]}");
  // A failed ASSERT leaves only this function, but it counts as a fatal failure, so when the call
  // comes from a fixture constructor googletest skips the test body.
  ASSERT_TRUE(PackBundles(source, loader_test::BundleRoot::Streaming));
  // The spread read is the one that also learns the templates' short names.
  Cache().SetIsInited(false);
  // The flag was cleared first, so the wait below ends on this read and not on an earlier one.
  Cache().StartRoutine(Cache().InitAync());
  ASSERT_TRUE(StepUntilDone([this] { return Cache().IsInited(); }));
}

void WindowFixture::WriteWindowScript(const std::string& folder, const std::string& name,
                                      const std::string& text) {
  WriteFile(Scripts() / "UI" / folder / (name + ".lua" + BundleExt()), text);
}

// The label lands inside single-quoted Lua strings, so it must not hold a quote. OnOpen joins its
// arguments with table.concat, which takes only strings and numbers; no arguments leave a trailing
// space after the label.
std::string WindowFixture::RecordingScript(const std::string& label, bool withNew) {
  const std::string body =
      "local function note(text) calls[#calls + 1] = text end\n"
      "local W = {}\n"
      "function W.OnInit(self, ctrl) note('OnInit " +
      label +
      " ' .. ctrl.UIName) end\n"
      "function W.OnOpen(self, ...) note('OnOpen " +
      label +
      " ' .. table.concat({...}, ',')) end\n"
      "function W.OnClose(self) note('OnClose " +
      label +
      "') end\n"
      "function W.OnDestroy(self) note('OnDestroy " +
      label + "') end\n";
  if (!withNew) return body + "return W\n";
  return body +
         "return { New = function(ctrl)\n"
         "  local t = setmetatable({}, {__index = W})\n"
         "  t.OnInit, t.OnOpen, t.OnClose, t.OnDestroy = W.OnInit, W.OnOpen, W.OnClose, "
         "W.OnDestroy\n"
         "  return t\n"
         "end }\n";
}

// A Lua error becomes a non-fatal test failure, and the test goes on with whatever result holds.
lua::Value WindowFixture::Lua(const std::string& code) {
  lua::Value result;
  try {
    Host().ExecuteCode(code, "=test", result);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "Lua failed: " << error.what();
  }
  return result;
}

std::vector<std::string> WindowFixture::Calls() {
  std::vector<std::string> calls;
  const lua::LuaTable table = Lua("return calls").AsTable();
  for (int64_t i = 1, n = table.IsEmpty() ? 0 : table.Length(); i <= n; ++i) {
    calls.push_back(table.Get(i).AsString());
  }
  return calls;
}

// The condition is tested before each step, so one that already holds costs no frame, and again
// for the result, so it should have no side effects.
bool WindowFixture::StepUntilDone(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) Step();
  return done();
}

bool WindowFixture::SceneTapsOn() {
  const auto* taps =
      engine::SceneObject::Find("SceneManager")->GetComponent<engine::gestures::TapRecognizer>();
  return taps && taps->IsEnabled();
}

// -1 tells a missing helper from an empty stack, which gives 0.
int WindowFixture::OpenCount() {
  const auto* stack =
      engine::SceneObject::Find("Game")->GetComponent<orvessa::WindowInteractHelper>();
  return stack ? stack->GetOpenUICount() : -1;
}

}  // namespace window_test
