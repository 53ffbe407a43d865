#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/settings/KPrefs.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A preferences reader is an object the script holds: KPrefs.New(secret) takes the 64-bit
// secret as a Lua integer (its bits as they are, so a secret above 2^63 is a negative
// integer).
void RegisterKPrefs(lua::LuaState& state) {
  lua::SharedClassBinder<KPrefs>(state, "KPrefs")
      .Static(
          "New",
          [](int64_t secret) { return std::make_shared<KPrefs>(static_cast<uint64_t>(secret)); })
      .Method("GetKey", &KPrefs::GetKey)
      .Method("SetKey", &KPrefs::SetKey);
}

}  // namespace orvessa
