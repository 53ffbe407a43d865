#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/lua/LuaModule.h"
#include "platform/lua/Value.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/ScopedSettings.h"
#include "ui/window/UIModule.h"

namespace window_test {

// A fresh player with the asset cache, the shared Lua host on a fresh state with every
// binding, an entry object with the window stack, and a window manager made from the
// configuration this fixture writes ("UIModuleBridge = WindowLuaBridge" unless a test writes
// its own). Window templates are packed by the real packer into bundles of the application's
// streaming copy and reached through ResourceMgr, and window scripts are files of its script
// folder "Lua".
//
// Each window script of the helpers below records what happens to it in the global array
// `calls` ("OnInit Shop", "OnOpen Shop a,b", "OnClose Shop", "OnDestroy Shop").
class WindowFixture : public cache_test::ResourceMgrFixture {
 protected:
  WindowFixture();
  ~WindowFixture() override;

  // One template: its asset path and its JSON.
  struct Template {
    std::string assetPath;
    std::string json;
  };
  // The JSON of a window template whose root (named `name`) carries a canvas, a canvas
  // scaler with match 0.5 and a UIWindowAsset with `assetFields` (JSON members), with a
  // child "Body/Button" carrying a button; `extraComponents` are more component entries of the
  // root (", {...}" each).
  static std::string WindowJson(const std::string& name, const std::string& assetFields = "",
                                const std::string& extraComponents = "");
  // Packs each template in a bundle of its own named after its asset path; the index
  // "abdict.txt" lists `indexed` (asset path -> bundle "indexed", which holds them), then the
  // cache reads the index. `prefabUrls` is the text of "aprefurldict.txt" (kind|key|value
  // records).
  void PackWindows(const std::vector<Template>& own, const std::vector<Template>& indexed = {},
                   const std::string& prefabUrls = "");
  // Writes the window script "UI/{folder}/{name}".
  void WriteWindowScript(const std::string& folder, const std::string& name,
                         const std::string& text);
  // A script that records its calls under `label`; with `withNew` each window gets its own
  // table from New.
  static std::string RecordingScript(const std::string& label, bool withNew = true);
  // Rewrites the game's configuration with the lines given and makes the manager again.
  void Configure(const std::string& lines);

  static orvessa::UIModule& Windows() { return *orvessa::UIModule::Instance(); }
  static orvessa::LuaModule& Host() { return *orvessa::LuaModule::Instance(); }
  lua::Value Lua(const std::string& code);
  // The recorded calls, in order.
  std::vector<std::string> Calls();
  void ClearCalls() { Lua("calls = {}"); }
  // Steps frames until `done` holds, at most `frames` of them; whether it held.
  bool StepUntilDone(const std::function<bool()>& done, int frames = 20);
  // The number of windows the stack counts as open.
  int OpenCount();
  // Whether the scene input dispatcher lets taps through (the window stack locks them).
  static bool SceneTapsOn();

  std::filesystem::path Scripts() const { return Streaming() / "Lua"; }

 private:
  testing_support::ScopedValue<bool> useUIRes_;
  testing_support::ScopedValue<int32_t> atlasMode_;
  testing_support::ScopedValue<bool> cacheMode_;
};

}  // namespace window_test
