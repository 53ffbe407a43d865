/*
 * Registers the stored name list with the scripts; Save, Get and Clear are bound directly, while
 * DeleteKey needs a lambda to turn its strings into script values.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/PrefesDataStore.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterPrefesDataStore(lua::LuaState& state) {
  lua::ClassBinder<>(state, "PrefesDataStore")
      .StaticField("PrefsKey", [] { return std::string(PrefesDataStore::PrefsKey); })
      .StaticField("Separator", [] { return std::string(PrefesDataStore::Separator); })
      .Static("Save", &PrefesDataStore::Save)
      .Static("Get", &PrefesDataStore::Get)
      // The names left, as an array; nil when no list is stored.
      .Static("DeleteKey",
              [](const std::string& name) -> std::optional<std::vector<lua::Value>> {
                std::optional<std::vector<std::string>> left = PrefesDataStore::DeleteKey(name);
                // None and an empty list differ: removing the only stored name still returns an
                // empty array.
                if (!left) return std::nullopt;
                return std::vector<lua::Value>(left->begin(), left->end());
              })
      .Static("Clear", &PrefesDataStore::Clear);
}

}  // namespace orvessa
