#include "ui/window/LuaUIController.h"

#include <memory>
#include <optional>

#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

const engine::TypeInfo& LuaUIController::StaticType() {
  static const engine::TypeInfo type("LuaUIController", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<LuaUIController>(); });
  return type;
}

void LuaUIController::SetWindowScript(std::string templateName, std::string scriptName) {
  templateName_ = std::move(templateName);
  scriptName_ = std::move(scriptName);
}

void LuaUIController::ClearLuaTableCache() {
  luaTable_ = {};
  isLuaInited_ = false;
  if (!scriptName_.empty()) LuaModule::Instance()->ClearCache(scriptName_);
}

bool LuaUIController::InitLuaScript() {
  luaTable_ = {};
  isLuaInited_ = true;
  if (scriptName_.empty()) return false;
  const lua::LuaTable script = LuaModule::Instance()->Import(scriptName_).AsTable();
  if (script.IsEmpty()) return false;
  const lua::LuaFunction make = script.Get("New").AsFunction();
  if (make.IsEmpty()) return false;
  const std::optional<std::vector<lua::Value>> made = make.Call({lua::Value(this)});
  if (!made || made->empty()) return false;
  luaTable_ = made->front().AsTable();
  if (luaTable_.IsEmpty()) return false;
  KEGUITools::BindOutlet(luaTable_, this);
  return true;
}

void LuaUIController::ReloadLua(std::vector<lua::Value> args) {
  Log::Info("LuaUIController ReloadLua {0}, Lua:{1}.", templateName_,
            LuaModule::GetScriptPath(LuaModule::FormatLuaModuleName(scriptName_)));
  lastOnOpenArgs_ = std::move(args);
  if (!InitLuaScript()) return;
  const lua::LuaFunction onOpen = luaTable_.Get("OnOpen").AsFunction();
  if (onOpen.IsEmpty()) {
    Log::Error("Not Exists `OnOpen` in lua: {0}", templateName_);
    return;
  }
  std::vector<lua::Value> withTable;
  withTable.reserve(lastOnOpenArgs_.size() + 1);
  withTable.emplace_back(luaTable_);
  withTable.insert(withTable.end(), lastOnOpenArgs_.begin(), lastOnOpenArgs_.end());
  onOpen.Call(withTable);
}

}  // namespace orvessa
