#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/CoreSubsystem.h"
#include "core/lua/LuaModule.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::LuaModule> : std::true_type {};

namespace orvessa {

namespace {

// The host an instance member is called on: the class table (or nil) stands for the process's
// host, an object for a host a script made with LuaModule.New (held, so it lives through the
// call).
struct HostSelf {
  std::shared_ptr<LuaModule> object;
  bool isNil = false;
  LuaModule* operator->() const { return object ? object.get() : LuaModule::Instance().get(); }
  LuaModule& operator*() const { return *operator->(); }
};

}  // namespace

}  // namespace orvessa

namespace lua {

template <>
struct Stack<orvessa::HostSelf> : detail::ReadThroughTry<orvessa::HostSelf> {
  using Object = Stack<std::shared_ptr<orvessa::LuaModule>>;
  static constexpr const char* kExpected = "LuaModule";
  static bool Accepts(lua_State* L, int i) { return lua_istable(L, i) || Object::Accepts(L, i); }
  static bool TryRead(lua_State* L, int i, orvessa::HostSelf& out) {
    out.isNil = detail::IsNoneOrNil(L, i);
    if (lua_istable(L, i) || out.isNil) {
      out.object.reset();
      return true;
    }
    return Object::TryRead(L, i, out.object);
  }
};

}  // namespace lua

namespace orvessa {

namespace {

using Self = HostSelf;
using Binder = lua::SharedClassBinder<LuaModule>;

// An instance member is on the class table, where the class table stands for the process's
// host, and on the hosts scripts make, called with `:` on either.
template <class F>
void AddMember(Binder& binder, const std::string& name, F&& function) {
  binder.Static(name, function);
  binder.Method(name, std::forward<F>(function));
}

std::string BytesText(const std::array<uint8_t, 6>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

void BindStatics(lua::LuaState& state, Binder& binder) {
  binder
      .Static("New", [] { return std::make_shared<LuaModule>(); })
      // Reading gives the class table; assigning a host a script made puts it in place (nil is
      // refused with a log line, the class table changes nothing).
      .StaticField(
          "Instance", [&state] { return state.GetGlobal("LuaModule"); },
          [](const Self& module) {
            if (module.isNil) {
              LuaModule::SetInstance(nullptr);
            } else if (module.object && module.object != LuaModule::Instance()) {
              LuaModule::SetInstance(module.object);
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
void BindRunning(Binder& binder) {
  using lua::Value;
  AddMember(binder, "IsLua64Bit", [](const Self& self) { return self->IsLua64Bit(); });
  AddMember(binder, "CallScript",
            [](const Self& self, const std::string& name) { return self->CallScript(name); });
  AddMember(binder, "CallScriptAsync",
            [](const Self& self, const std::string& name, bool needImport,
               const std::function<void(const Value&)>& update) {
              return StartMemberRoutine(*self, self->CallScriptAsync(name, needImport, update));
            });
  AddMember(binder, "LoadTextFile",
            [](const Self& self, const std::string& name) { return self->LoadTextFile(name); });
  AddMember(binder, "HasScript",
            [](const Self& self, const std::string& name) { return self->HasScript(name); });
  AddMember(binder, "ExecuteScript",
            [](const Self& self, const Bytes& bytes, const std::string& scriptPath) {
              Value result;
              const bool ran = self->ExecuteScript(bytes, scriptPath, result);
              return std::make_tuple(ran, result);
            });
  AddMember(binder, "ExecuteCode",
            [](const Self& self, const std::string& source, const std::string& chunkName) {
              Value result;
              const bool ran = self->ExecuteCode(source, chunkName, result);
              return std::make_tuple(ran, result);
            });
  AddMember(binder, "Import",
            [](const Self& self, const std::string& name) { return self->Import(name); });
  AddMember(binder, "TryImport", [](const Self& self, const std::string& name) {
    Value result;
    const bool found = self->TryImport(name, result);
    return std::make_tuple(found, result);
  });
  AddMember(binder, "ClearAllCache", [](const Self& self) { self->ClearAllCache(); });
  AddMember(binder, "ClearCache",
            [](const Self& self, const std::string& name) { return self->ClearCache(name); });
}

// The state's life and its globals (any Lua value).
void BindStateLife(Binder& binder) {
  using lua::Value;
  AddMember(binder, "Init",
            [](const Self& self) { return StartMemberRoutine(*self, self->Init()); });
  AddMember(binder, "IsInited", [](const Self& self) { return self->IsInited(); });
  // A property, read and assigned on the class table (the process's host) and on hosts.
  binder.StaticField(
      "IsResetOnInit", [] { return LuaModule::Instance()->IsResetOnInit(); },
      [](bool reset) { LuaModule::Instance()->SetIsResetOnInit(reset); });
  binder.Property(
      "IsResetOnInit", [](const LuaModule& host) { return host.IsResetOnInit(); },
      [](LuaModule& host, bool reset) { host.SetIsResetOnInit(reset); });
  AddMember(binder, "Update", [](const Self& self) { self->Update(); });
  AddMember(binder, "GC", [](const Self& self) { self->GC(); });
  AddMember(binder, "GetMemroy", [](const Self& self) { return self->GetMemroy(); });
  AddMember(binder, "SetGloabl", [](const Self& self, const std::string& name, const Value& value) {
    self->SetGloabl(name, value);
  });
  AddMember(binder, "GetGloabl",
            [](const Self& self, const std::string& name) { return self->GetGloabl<Value>(name); });
  AddMember(binder, "TryGetGloabl",
            [](const Self& self, const std::string& name, const Value& fallback) {
              return self->TryGetGloabl<Value>(name, fallback);
            });
}

}  // namespace

// The process's host is one object on the engine side, so it stands in the scripts as the
// class table itself: LuaModule.Instance is LuaModule, and the instance members take it as
// self (LuaModule.Instance:Import("a.b") and LuaModule.Import(nil, "a.b") are the same call).
// A host made with LuaModule.New is an object (its own Lua state) with the same members:
// host:Import("a.b").
void RegisterLuaModule(lua::LuaState& state) {
  Binder binder(state, "LuaModule");
  BindStatics(state, binder);
  BindRunning(binder);
  BindStateLife(binder);
}

}  // namespace orvessa
