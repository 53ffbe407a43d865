#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/CoreSubsystem.h"
#include "core/lua/LuaModule.h"
#include "core/lua/LuaModule_lua.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Self = LuaModule&;
using Binder = lua::SharedClassBinder<LuaModule>;

std::string BytesText(const std::array<uint8_t, 6>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

void BindStatics(Binder& binder) {
  binder
      .Static("New", [] { return std::make_shared<LuaModule>(); })
      // Reads as the process's host; assigning a host a script made puts it in place (nil is
      // refused with a log line).
      .StaticField(
          "Instance", [] { return LuaModule::Instance(); },
          [](const std::shared_ptr<LuaModule>& module) {
            if (module != LuaModule::Instance()) LuaModule::SetInstance(module);
          })
      .StaticField("LuaCompileSignature", [] { return BytesText(LuaModule::LuaCompileSignature); })
      .StaticField("SignatureLength", [] { return LuaModule::SignatureLength; })
      .StaticField(
          "InitEntryPoint", [] { return LuaModule::InitEntryPoint; },
          [](const std::string& name) { LuaModule::InitEntryPoint = name; })
      .StaticField(
          "CacheMode", [] { return LuaModule::CacheMode; },
          [](bool on) { LuaModule::CacheMode = on; })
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
  binder.Method("IsLua64Bit", &LuaModule::IsLua64Bit)
      .Method("CallScript", &LuaModule::CallScript)
      .Method("CallScriptAsync",
              [](Self self, const std::string& name, bool needImport,
                 const std::function<void(const Value&)>& update) {
                return StartMemberRoutine(self, self.CallScriptAsync(name, needImport, update));
              })
      .Method("LoadTextFile", &LuaModule::LoadTextFile)
      .Method("HasScript", &LuaModule::HasScript)
      .Method("ExecuteScript",
              [](Self self, const Bytes& bytes, const std::string& scriptPath) {
                Value result;
                const bool ran = self.ExecuteScript(bytes, scriptPath, result);
                return std::make_tuple(ran, result);
              })
      .Method("ExecuteCode",
              [](Self self, const std::string& source, const std::string& chunkName) {
                Value result;
                const bool ran = self.ExecuteCode(source, chunkName, result);
                return std::make_tuple(ran, result);
              })
      .Method("Import", &LuaModule::Import)
      .Method("TryImport",
              [](Self self, const std::string& name) {
                Value result;
                const bool found = self.TryImport(name, result);
                return std::make_tuple(found, result);
              })
      .Method("ClearAllCache", &LuaModule::ClearAllCache)
      .Method("ClearCache", &LuaModule::ClearCache);
}

// The state's life and its globals (any Lua value).
void BindStateLife(Binder& binder) {
  using lua::Value;
  binder.Method("Init", [](Self self) { return StartMemberRoutine(self, self.Init()); })
      .Property("InitProgress", &LuaModule::InitProgress)
      .Property("IsInited", &LuaModule::IsInited)
      .Property("IsResetOnInit", &LuaModule::IsResetOnInit, &LuaModule::SetIsResetOnInit)
      .Method("Update", &LuaModule::Update)
      .Method("GC", &LuaModule::GC)
      .Method("GetMemroy", &LuaModule::GetMemroy)
      .Method("SetGloabl", [](Self self, const std::string& name,
                              const Value& value) { self.SetGloabl(name, value); })
      .Method("GetGloabl",
              [](Self self, const std::string& name) { return self.GetGloabl<Value>(name); })
      .Method("TryGetGloabl", [](Self self, const std::string& name, const Value& fallback) {
        return self.TryGetGloabl<Value>(name, fallback);
      });
}

}  // namespace

// The process's host is an object: LuaModule.Instance reads as it, and its members are called
// on it (LuaModule.Instance:Import("a.b")). A host made with LuaModule.New is an object of the
// same class with its own Lua state: host:Import("a.b").
void RegisterLuaModule(lua::LuaState& state) {
  Binder binder(state, "LuaModule");
  BindStatics(binder);
  BindRunning(binder);
  BindStateLife(binder);
}

}  // namespace orvessa
