#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/CoreSubsystem.h"
#include "core/lua/LuaModule.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedBox.h"

namespace orvessa {

namespace {

// The host an instance member is called on: the class table (or nil) stands for the process's
// host, a box for a host a script made with LuaModule.New (held, so it lives through the call).
struct HostSelf {
  std::shared_ptr<LuaModule> box;
  bool isNil = false;
  LuaModule* operator->() const { return box ? box.get() : LuaModule::Instance().get(); }
};

}  // namespace

}  // namespace orvessa

namespace lua {

template <>
struct Stack<orvessa::HostSelf> : detail::ReadThroughTry<orvessa::HostSelf> {
  using Box = Stack<std::shared_ptr<orvessa::LuaModule>>;
  static constexpr const char* kExpected = "LuaModule";
  static bool Accepts(lua_State* L, int i) { return lua_istable(L, i) || Box::Accepts(L, i); }
  static bool TryRead(lua_State* L, int i, orvessa::HostSelf& out) {
    out.isNil = detail::IsNoneOrNil(L, i);
    if (lua_istable(L, i) || out.isNil) {
      out.box.reset();
      return true;
    }
    return Box::TryRead(L, i, out.box);
  }
};

}  // namespace lua

namespace orvessa {

namespace {

using Self = HostSelf;

std::string BytesText(const std::array<uint8_t, 6>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

void BindStatics(lua::LuaState& state, lua::ClassBinder<>& binder) {
  binder
      .Static("New", [] { return std::make_shared<LuaModule>(); })
      // Reading gives the class table; assigning a host a script made puts it in place (nil is
      // refused with a log line, the class table changes nothing).
      .StaticField(
          "Instance", [&state] { return state.GetGlobal("LuaModule"); },
          [](const Self& module) {
            if (module.isNil) {
              LuaModule::SetInstance(nullptr);
            } else if (module.box && module.box != LuaModule::Instance()) {
              LuaModule::SetInstance(module.box);
            }
          })
      .Static("SetInstance",
              [](const std::shared_ptr<LuaModule>& module) { LuaModule::SetInstance(module); })
      .StaticField("LuaCompileSignature", [] { return BytesText(LuaModule::LuaCompileSignature); })
      .StaticField("SignatureLength", [] { return LuaModule::SignatureLength; })
      .StaticField(
          "InitEntryPoint", [] { return LuaModule::InitEntryPoint; },
          [](const std::string& name) { LuaModule::InitEntryPoint = name; })
      .StaticField(
          "CacheMode", [] { return LuaModule::CacheMode; },
          [](bool on) { LuaModule::CacheMode = on; })
      .StaticField("InitProgress", [] { return LuaModule::Instance()->InitProgress(); })
      .Static("FormatLuaModuleName", &LuaModule::FormatLuaModuleName)
      .Static("GetLuaFilebase", &LuaModule::GetLuaFilebase)
      .Static("GetScriptPath", &LuaModule::GetScriptPath)
      .Static("Matches", [](std::string_view bytes, int64_t length) {
        return LuaModule::Matches({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                  length);
      });
}

// Running scripts; an output parameter comes back as a second result.
void BindRunning(lua::ClassBinder<>& binder) {
  using lua::Value;
  binder.Static("IsLua64Bit", [](const Self& self) { return self->IsLua64Bit(); })
      .Static("CallScript",
              [](const Self& self, const std::string& name) { return self->CallScript(name); })
      .Static("CallScriptAsync",
              [](const Self& self, const std::string& name, bool needImport,
                 const std::function<void(const Value&)>& update) {
                return StartOnSharedHost(self->CallScriptAsync(name, needImport, update));
              })
      .Static("LoadTextFile",
              [](const Self& self, const std::string& name) { return self->LoadTextFile(name); })
      .Static("HasScript",
              [](const Self& self, const std::string& name) { return self->HasScript(name); })
      .Static("ExecuteScript",
              [](const Self& self, const Bytes& bytes, const std::string& scriptPath) {
                Value result;
                const bool ran = self->ExecuteScript(bytes, scriptPath, result);
                return std::make_tuple(ran, result);
              })
      .Static("ExecuteCode",
              [](const Self& self, const std::string& source, const std::string& chunkName) {
                Value result;
                const bool ran = self->ExecuteCode(source, chunkName, result);
                return std::make_tuple(ran, result);
              })
      .Static("Import",
              [](const Self& self, const std::string& name) { return self->Import(name); })
      .Static("TryImport",
              [](const Self& self, const std::string& name) {
                Value result;
                const bool found = self->TryImport(name, result);
                return std::make_tuple(found, result);
              })
      .Static("ClearAllCache", [](const Self& self) { self->ClearAllCache(); })
      .Static("ClearCache",
              [](const Self& self, const std::string& name) { return self->ClearCache(name); });
}

// The state's life and its globals (any Lua value).
void BindStateLife(lua::ClassBinder<>& binder) {
  using lua::Value;
  binder.Static("Init", [](const Self& self) { return StartOnSharedHost(self->Init()); })
      .Static("IsInited", [](const Self& self) { return self->IsInited(); })
      .Static("IsResetOnInit", [](const Self& self) { return self->IsResetOnInit(); })
      .Static("SetIsResetOnInit",
              [](const Self& self, bool reset) { self->SetIsResetOnInit(reset); })
      .Static("Update", [](const Self& self) { self->Update(); })
      .Static("GC", [](const Self& self) { self->GC(); })
      .Static("GetMemroy", [](const Self& self) { return self->GetMemroy(); })
      .Static("SetGloabl", [](const Self& self, const std::string& name,
                              const Value& value) { self->SetGloabl(name, value); })
      .Static("GetGloabl", [](const Self& self,
                              const std::string& name) { return self->GetGloabl<Value>(name); })
      .Static("TryGetGloabl", [](const Self& self, const std::string& name, const Value& fallback) {
        return self->TryGetGloabl<Value>(name, fallback);
      });
}

}  // namespace

// The process's host is one object on the engine side, so it stands in the scripts as the
// class table itself: LuaModule.Instance is LuaModule, and the instance members take it as
// self (LuaModule.Instance:Import("a.b") and LuaModule.Import(nil, "a.b") are the same call).
// A host made with LuaModule.New is a box (its own Lua state) whose members are the same
// functions: host:Import("a.b").
void RegisterLuaModule(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "LuaModule");
  BindStatics(state, binder);
  BindRunning(binder);
  BindStateLife(binder);
  lua::BindSharedClass<LuaModule>(state, "LuaModule");
}

}  // namespace orvessa
