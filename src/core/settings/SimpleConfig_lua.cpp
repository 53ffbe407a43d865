/*
 * Exposes SimpleConfig to scripts as a reference-counted object together with its loading,
 * reading, writing and saving calls. New hands out a shared_ptr, so a table made by a script is
 * freed once its last holder lets go. GetFullPath is called on the class, the other calls on an
 * object.
 */
#include <memory>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "core/settings/SettingsScriptTypes.h"
#include "core/settings/SimpleConfig.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A key=value table is an object the script holds: SimpleConfig.New(), then cfg:Load(path).
void RegisterSimpleConfig(lua::LuaState& state) {
  // The binder is a temporary: the chain of calls fills in the class and ends with the statement,
  // so a new script call belongs before the semicolon.
  lua::SharedClassBinder<SimpleConfig>(state, "SimpleConfig")
      .Static("New", [] { return std::make_shared<SimpleConfig>(); })
      .Static("GetFullPath", &SimpleConfig::GetFullPath)
      .Method("Load", &SimpleConfig::Load)
      .Method(
          "LoadString",
          [](SimpleConfig& config, std::string_view text) { return config.LoadString(text); },
          [](SimpleConfig& config, std::string_view text, const std::string& sourceName) {
            // Chosen when the script passes a second argument; with the text alone, the callable
            // above leaves the source name to LoadString itself.
            return config.LoadString(text, sourceName);
          })
      .Method("IsEmpty", &SimpleConfig::IsEmpty)
      .Method("Contains", &SimpleConfig::Contains)
      .Method("Get", &SimpleConfig::Get)
      .Method("GetInt", &SimpleConfig::GetInt)
      .Method("GetFloat", &SimpleConfig::GetFloat)
      .Method("GetBoolean", &SimpleConfig::GetBoolean)
      .Method("GetVec3", &SimpleConfig::GetVec3)
      .Method("Set", &SimpleConfig::Set)
      .Method("SetInt", &SimpleConfig::SetInt)
      .Method("SetFloat", &SimpleConfig::SetFloat)
      .Method("SetBoolean", &SimpleConfig::SetBoolean)
      .Method("SetVec3", &SimpleConfig::SetVec3)
      .Method("SetIntEx", &SimpleConfig::SetIntEx)
      .Method("SetEx", &SimpleConfig::SetEx)
      .Method("Remove", &SimpleConfig::Remove)
      .Method("SaveString", &SimpleConfig::SaveString)
      .Method("Save", &SimpleConfig::Save);
}

}  // namespace orvessa
