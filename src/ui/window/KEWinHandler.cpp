/*
 * Routes a window's close or destroy request to whatever can carry it out. Each request asks
 * GetRunEnv afresh, then hides or destroys the object itself, goes to the window stack, or calls
 * the script manager's Close. The last two identify the window by its scene object's name alone.
 */
#include "ui/window/KEWinHandler.h"

#include <memory>

#include "core/entry/KSGame.h"
#include "core/helper/Log.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

// Fetched on every call, so a table the scripts replace is picked up; a missing Lua host or a
// global of another kind gives an invalid table.
lua::LuaTable ScriptWindowManager() {
  const std::shared_ptr<LuaModule>& host = LuaModule::Instance();
  if (!host) return {};
  const lua::Value manager = host->GetGloabl<lua::Value>("UIManager");
  return manager.GetKind() == lua::Value::Kind::Table ? manager.AsTable() : lua::LuaTable();
}

}  // namespace

const engine::TypeInfo& KEWinHandler::StaticType() {
  static const engine::TypeInfo type("KEWinHandler", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<KEWinHandler>(); });
  return type;
}

WindowInteractHelper* KEWinHandler::WindowHelper() {
  if (!windowHelper_) {
    windowHelper_ = engine::Ref<WindowInteractHelper>(KEGUIToolsWindows::GetWindowInteractHelper());
  }
  return windowHelper_.Get();
}

KEWinHandler::RunEnv KEWinHandler::GetRunEnv() {
  if (KSGame::Instance() == nullptr) return RunEnv::InUIScene;
  // Both are needed: with a script manager but no window stack the answer is NoLua, and
  // CloseOrDestroyInStack then does nothing.
  if (ScriptWindowManager().IsValid() && WindowHelper() != nullptr) return RunEnv::InGame;
  return RunEnv::NoLua;
}

void KEWinHandler::CloseOrDestroyInStack() {
  if (WindowInteractHelper* stack = WindowHelper()) {
    stack->CloseOrDestroy(GetSceneObject()->GetName());
  }
}

void KEWinHandler::CloseInMgr() {
  switch (GetRunEnv()) {
    case RunEnv::InUIScene:
      GetSceneObject()->SetActive(false);
      break;
    case RunEnv::NoLua:
      CloseOrDestroyInStack();
      break;
    case RunEnv::InGame:
      CloseByLua(false);
      break;
  }
}

void KEWinHandler::DestroyInMgr() {
  switch (GetRunEnv()) {
    case RunEnv::InUIScene:
      engine::Destroy(GetSceneObject());
      break;
    case RunEnv::NoLua:
      CloseOrDestroyInStack();
      break;
    case RunEnv::InGame:
      CloseByLua(true);
      break;
  }
}

void KEWinHandler::CloseUI(const std::string& windowName, bool destroy) {
  const lua::LuaTable manager = ScriptWindowManager();
  if (!manager.IsValid()) return;
  const lua::LuaFunction close = manager.Get("Close").AsFunction();
  if (close.IsEmpty()) {
    Log::Error("Not found func UIManager.Close, for :{0}\n", windowName);
    return;
  }
  // The manager goes first as the function's self, as in UIManager:Close(windowName, destroy).
  close.Call({lua::Value(manager), lua::Value(windowName), lua::Value(destroy)});
}

void KEWinHandler::CloseByLua(bool destroy) {
  CloseUI(GetSceneObject()->GetName(), destroy);
}

}  // namespace orvessa
