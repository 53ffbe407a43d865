/*
 * Connects a window's life cycle to a Lua table. CheckInitScript is the gate: it imports the
 * script, lets New build the table, fills in the outlets and runs OnInit, and _inited records that
 * this was done. OnOpen, OnClose and the destroy paths then call the table's functions, passing
 * the table first. An invalid _luaTable is a normal state, since a window marked NoLua passes the
 * gate without one, so callers test the handle as well as the gate's result. Script callbacks may
 * destroy the window, so code after such a call must not assume the controller is still there.
 */
#include "ui/window/LuaUIController.h"

#include <memory>
#include <utility>

#include "core/entry/KSGame.h"
#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/lua/LuaFunction.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/components/Anim_NBase.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/UILuaOutlet.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"
#include "ui/window/WindowScriptLog.h"

namespace orvessa {

const engine::TypeInfo& LuaUIController::StaticType() {
  static const engine::TypeInfo type("LuaUIController", &UIController::StaticType(),
                                     [] { return std::make_unique<LuaUIController>(); });
  return type;
}

int LuaUIController::GetWinDepth(const UIWindowAsset* asset) {
  if (asset == nullptr) return 1;
  const std::string& words = asset->StringArgument;
  return words.find("Float") != std::string::npos || words.find("NoBKG") != std::string::npos ? 2
                                                                                              : 1;
}

bool LuaUIController::IsIgnoreLua(const UIWindowAsset* asset) {
  return asset != nullptr && asset->StringArgument.find("NoLua") != std::string::npos;
}

void LuaUIController::EnableInvokLoop(bool /*enable*/) {}

UIWindowAsset* LuaUIController::WindowAsset() const {
  return GetSceneObject()->GetComponent<UIWindowAsset>();
}

// Template "Shop" gives "UI/Shop/Shop", and with ScriptFolder "Common" it gives "UI/Common/Shop".
// Empty is the mark of a window without script, which ClearLuaTableCache and CheckInitScript test
// for.
std::string LuaUIController::UILuaPath() const {
  std::string folder = UITemplateName;
  if (const UIWindowAsset* asset = WindowAsset()) {
    if (IsIgnoreLua(asset)) return {};
    if (!asset->ScriptFolder.empty()) folder = asset->ScriptFolder;
  }
  return Format("UI/{0}/{1}", folder, UITemplateName);
}

bool LuaUIController::IsCachedLuaTable() const {
  return LuaModule::CacheMode;
}

void LuaUIController::DropTable() {
  _luaTable = {};
}

void LuaUIController::ClearLuaTableCache() {
  DropTable();
  _inited = false;
  const std::string path = UILuaPath();
  // Only the path is passed, so the cached import goes for other windows of the same script too,
  // while the tables they hold stay bound.
  if (!path.empty()) LuaModule::Instance()->ClearCache(path);
}

// --- setting the script up ---

bool LuaUIController::CheckInitScript(bool /*showWarning*/) {
  // Caching off forgets _inited as well, so the test further down cannot return early and the
  // script is imported and initialised again.
  if (!IsCachedLuaTable()) ClearLuaTableCache();
  if (UILuaPath().empty()) {
    _inited = true;
    return true;
  }
  if (_inited) return true;
  return SetUpScript();
}

// _inited is set only on the last step, so a set-up that fails is tried again at the next
// CheckInitScript.
bool LuaUIController::SetUpScript() {
  const std::string path = UILuaPath();
  const UIWindowAsset* asset = WindowAsset();
  // Both names become a script path; the folder only when it is the asset's own.
  if (!engine::asset_paths::CheckPlainName(UITemplateName, "LuaUIController.CheckInitScript") ||
      (asset && !asset->ScriptFolder.empty() &&
       !engine::asset_paths::CheckPlainName(asset->ScriptFolder,
                                            "LuaUIController.CheckInitScript"))) {
    return false;
  }
  const lua::Value imported = LuaModule::Instance()->Import(path);
  if (imported.GetKind() != lua::Value::Kind::Table) {
    Log::Error("Import lua failed, got {0}, name:{1} path:{2}\n",
               imported.IsNil() ? std::string("Null") : imported.TypeName(), UITemplateName, path);
    return false;
  }
  _luaTable = imported.AsTable();
  const lua::LuaFunction make = _luaTable.Get("New").AsFunction();
  if (!make.IsEmpty()) {
    const std::optional<Args> made = make.Call({lua::Value(static_cast<engine::Object*>(this))});
    const lua::Value first = made && !made->empty() ? made->front() : lua::Value();
    if (first.GetKind() != lua::Value::Kind::Table) {
      // Without a table there is nothing to bind the outlets to or to call.
      Log::Error("New of {0} gave {1}, not a window table", path,
                 first.IsNil() ? std::string("Null") : first.TypeName());
      // The imported table is already bound at this point and must not pass for the window's own.
      DropTable();
      return false;
    }
    _luaTable = first.AsTable();
  }
  // Outlets, and Controller further down, go in before OnInit runs so that the script can use them
  // there.
  BindOutlets();
  if (AppDefine::AtlasLog > 1) {
    Log::Info("============= Call Lua OnInit {0} =================", UIName);
  }
  const lua::LuaFunction onInit = _luaTable.Get("OnInit").AsFunction();
  Debuger::Assert(!onInit.IsEmpty(), "Must have OnInit function - {0}", UIName);
  _luaTable.Set("Controller", lua::Value(static_cast<engine::Object*>(this)));
  onInit.Call({lua::Value(_luaTable), lua::Value(static_cast<engine::Object*>(this))});
  _inited = true;
  return true;
}

void LuaUIController::BindOutlets() {
  const auto* outlet = GetSceneObject()->GetComponent<UILuaOutlet>();
  if (outlet == nullptr) return;
  // A bad entry is logged and skipped, so the rest are still bound. Names are plain keys: of two
  // outlets with the same name the later wins, and an outlet named like a script function replaces
  // it.
  for (const OutletInfo& info : outlet->OutletInfos) {
    engine::Object* object = info.Object.Get();
    if (dynamic_cast<engine::Sprite*>(object) || dynamic_cast<engine::SpriteAtlas*>(object)) {
      Log::Error("Found Sprite or Atlas in outlet list! ({0})",
                 KEGUITools::GetHierarchy(outlet->GetSceneObject()));
      continue;
    }
    // Only scene objects need ComponentType to pick one of their components; anything else goes in
    // as it is.
    auto* part = dynamic_cast<engine::SceneObject*>(object);
    if (part == nullptr) {
      _luaTable.Set(info.Name, lua::Value(object));
      continue;
    }
    // Kinds come only from the engine's type registry; an unknown name finds nothing.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(info.ComponentType);
    engine::Component* component = type ? part->GetComponent(*type) : nullptr;
    if (component == nullptr) {
      Log::Error("Get null by GetComponet, type:{0} name:{1} obj:{2}", info.ComponentType,
                 info.Name, KEGUITools::GetHierarchy(GetSceneObject()));
      continue;
    }
    _luaTable.Set(info.Name, lua::Value(static_cast<engine::Object*>(component)));
  }
}

// --- life cycle ---

void LuaUIController::OnInit() {
  // Sprite bookkeeping is attached first, so it exists before the script's OnInit runs.
  if (AppDefine::AtlasMode == 2) {
    GetSceneObject()->GetOrAddComponent<PrefabAtlasRecoderMulti>()->Init(UITemplateName);
  } else if (AppDefine::AtlasMode == 1 && WindowAsset() != nullptr) {
    const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
    if (sprites == nullptr || !sprites->IsAtlasRefExclude(UITemplateName)) {
      auto* container = GetSceneObject()->GetOrAddComponent<SpriteAtlasContainer>();
      if (sprites != nullptr && sprites->IsAtlasRefOnDisable(UITemplateName)) {
        container->SetIsRefOnDestroy(false);
      }
      container->OnInit();
    }
  }
  CheckInitScript(true);
}

// The table goes ahead of the arguments: {5, "a"} becomes OnOpen(table, 5, "a"). True means the
// function was found; its results are ignored.
bool LuaUIController::CallOnOpen(const Args& args) {
  const lua::LuaFunction onOpen = _luaTable.Get("OnOpen").AsFunction();
  if (onOpen.IsEmpty()) {
    Log::Error("Not Exists `OnOpen` in lua: {0}", UITemplateName);
    return false;
  }
  Args withTable;
  withTable.reserve(args.size() + 1);
  withTable.emplace_back(_luaTable);
  withTable.insert(withTable.end(), args.begin(), args.end());
  onOpen.Call(withTable);
  return true;
}

void LuaUIController::OnOpen(const Args& args) {
  // Stored before anything can fail, so a refused open is remembered too.
  _lastOnOpenArgs = args;
  // A table that is already bound skips the gate, so opening again does not run set-up, even with
  // caching off.
  if (!_luaTable.IsValid() && !CheckInitScript(false)) return;
  if (WindowInteractHelper* stack = KEGUIToolsWindows::GetWindowInteractHelper()) {
    stack->PopUISortOrder(this, false);
  }
  // The script's OnOpen may destroy its own window at once.
  const engine::Ref<LuaUIController> self(this);
  // A table without OnOpen ends the open before the asset hears of it; a window without script
  // goes on.
  if (_luaTable.IsValid() && !CallOnOpen(args)) return;
  // WindowAsset reads this controller's scene object, so it must not run once the controller is
  // gone.
  if (!self) return;
  if (UIWindowAsset* asset = WindowAsset()) asset->Open();
}

// The asset and the window stack are told first, so both hear of the close even when the script
// cannot be set up or the application is quitting.
void LuaUIController::OnClose() {
  if (UIWindowAsset* asset = WindowAsset()) asset->Close();
  if (WindowInteractHelper* stack = KEGUIToolsWindows::GetWindowInteractHelper()) {
    stack->RevertUISortOrder(this);
  }
  if (!CheckInitScript(false) || KBehaviour::IsApplicationQuited()) return;
  if (!_luaTable.IsValid()) return;
  const lua::LuaFunction onClose = _luaTable.Get("OnClose").AsFunction();
  if (!onClose.IsEmpty()) onClose.Call({lua::Value(_luaTable)});
}

// Dropping the table here and in OnDestroy is what keeps the script's OnDestroy to one call:
// whichever runs second finds an invalid handle.
void LuaUIController::AfterDestroy() {
  if (!_luaTable.IsValid()) return;
  const lua::LuaFunction onDestroy = _luaTable.Get("OnDestroy").AsFunction();
  if (!onDestroy.IsEmpty() && !KBehaviour::IsApplicationQuited()) {
    onDestroy.Call({lua::Value(_luaTable)});
  }
  DropTable();
  ClearLuaTableCache();
}

// With no table left, a later OnDestroy skips the script as well.
void LuaUIController::OnQuit() {
  // The scripts are going away with the application: the table is dropped uncalled.
  DropTable();
  UIController::OnQuit();
}

void LuaUIController::OnDestroy() {
  if (engine::Application::IsDebugBuild() && AppDefine::UILog > 0) {
    WindowScriptLog(
        Format("Destroying UI {0}, {1}\n", UIName, KEGUITools::GetHierarchy(GetSceneObject())));
  }
  if (KSGame::Instance() != nullptr) {
    if (WindowInteractHelper* stack = KEGUIToolsWindows::GetWindowInteractHelper()) {
      stack->DestroyUI(this, true);
    }
  }
  if (_luaTable.IsValid() && !KBehaviour::IsApplicationQuited()) {
    const lua::LuaFunction onDestroy = _luaTable.Get("OnDestroy").AsFunction();
    if (!onDestroy.IsEmpty()) onDestroy.Call({lua::Value(_luaTable)});
  }
  DropTable();
  for (Anim_NBase* anim : GetSceneObject()->GetComponentsInChildren<Anim_NBase>(false)) {
    anim->StopAnim();
  }
  ClearLuaTableCache();
  UIController::OnDestroy();
  // Last, because the script's OnDestroy above may still schedule or cancel timers, which would
  // claim the lists again.
  ReturnLists();
}

// --- calls into the table ---

std::optional<UIController::Args> LuaUIController::CallLuaFunction(const std::string& name,
                                                                   const Args& args) const {
  // Nothing is put in front of args here; a function that expects the table gets it through
  // CallLuaSelf or from the caller.
  if (!_luaTable.IsValid()) return std::nullopt;
  const lua::LuaFunction function = _luaTable.Get(name).AsFunction();
  if (function.IsEmpty()) return std::nullopt;
  return function.Call(args);
}

std::optional<UIController::Args> LuaUIController::CallLuaSelf(const std::string& name) const {
  if (!_luaTable.IsValid()) return std::nullopt;
  return CallLuaFunction(name, {lua::Value(_luaTable)});
}

std::optional<UIController::Args> LuaUIController::CallLuaSelf1(const std::string& name,
                                                                const lua::Value& value) const {
  if (!_luaTable.IsValid()) return std::nullopt;
  return CallLuaFunction(name, {lua::Value(_luaTable), value});
}

void LuaUIController::ReloadLua(const std::optional<Args>& args) {
  Log::Info("LuaUIController ReloadLua {0}, Lua:{1}.", UITemplateName, UILuaPath());
  // A script already set up passes the gate unchanged while caching is on, so a fresh import needs
  // ClearLuaTableCache first. A window without script stops at the table test.
  if (!CheckInitScript(true) || !_luaTable.IsValid()) return;
  CallOnOpen(args.value_or(Args{}));
}

}  // namespace orvessa
