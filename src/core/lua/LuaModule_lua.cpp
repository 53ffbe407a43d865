#include <string>
#include <tuple>

#include "core/CoreSubsystem.h"
#include "core/lua/LuaModule.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

LuaModule& Host() {
  return *LuaModule::Instance();
}

}  // namespace

// The host is one object on the engine side, so its instance stands in the scripts as the
// class table itself: LuaModule.Instance is LuaModule, and the instance members take it as
// self (LuaModule.Instance:Import("a.b") and LuaModule.Import(nil, "a.b") are the same call).
void RegisterLuaModule(lua::LuaState& state) {
  using Self = lua::LuaTable;
  lua::ClassBinder<>(state, "LuaModule")
      .StaticField("Instance", [&state] { return state.GetGlobal("LuaModule"); })
      .StaticField(
          "CacheMode", [] { return LuaModule::CacheMode; },
          [](bool on) { LuaModule::CacheMode = on; })
      .StaticField("InitProgress", [] { return Host().InitProgress(); })
      .Static("FormatLuaModuleName", &LuaModule::FormatLuaModuleName)
      .Static("GetLuaFilebase", &LuaModule::GetLuaFilebase)
      .Static("GetScriptPath", &LuaModule::GetScriptPath)
      .Static("IsLua64Bit", [](const Self&) { return Host().IsLua64Bit(); })
      .Static("CallScript",
              [](const Self&, const std::string& name) { return Host().CallScript(name); })
      .Static("HasScript",
              [](const Self&, const std::string& name) { return Host().HasScript(name); })
      .Static("Import", [](const Self&, const std::string& name) { return Host().Import(name); })
      .Static("TryImport",
              [](const Self&, const std::string& name) {
                lua::Value result;
                const bool found = Host().TryImport(name, result);
                return std::make_tuple(found, result);
              })
      .Static("ClearAllCache", [](const Self&) { Host().ClearAllCache(); })
      .Static("ClearCache",
              [](const Self&, const std::string& name) { return Host().ClearCache(name); })
      .Static("GC", [](const Self&) { Host().GC(); });
}

}  // namespace orvessa
