#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/LuaBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLuaBehaviour(lua::LuaState& state) {
  using lua::Value;
  // The results of a table function come back as one array (nil when nothing was called).
  lua::ClassBinder<LuaBehaviour>(state, "LuaBehaviour")
      .Static("Create", &LuaBehaviour::Create)
      .Property(
          "LuaPath", [](const LuaBehaviour& behaviour) { return behaviour.LuaPath; },
          [](LuaBehaviour& behaviour, const std::string& path) { behaviour.LuaPath = path; })
      .Method("Reload", &LuaBehaviour::Reload)
      .Method("Init", &LuaBehaviour::Init)
      .Static("ClearAll", &LuaBehaviour::ClearAll)
      .Static("ReloadAll", &LuaBehaviour::ReloadAll)
      .Static("FindTable",
              [](engine::SceneObject* object) { return LuaBehaviour::FindTable(object); })
      .Method("GetLuaTable", [](const LuaBehaviour& behaviour) { return behaviour.GetLuaTable(); })
      .Method("GetFunction", &LuaBehaviour::GetFunction)
      .Method("CallLuaFunction",
              [](LuaBehaviour& behaviour, const std::string& name, const std::vector<Value>& args) {
                return behaviour.CallLuaFunction(name, args);
              })
      .Method("CallSelfFunction",
              [](LuaBehaviour& behaviour, const std::string& name, const std::vector<Value>& args) {
                return behaviour.CallSelfFunction(name, args);
              });
  lua::ClassBinder<>(state, "LuaBehaivourExtensions")
      .Static("AddLuaComponent", &LuaBehaivourExtensions::AddLuaComponent);
}

}  // namespace orvessa
