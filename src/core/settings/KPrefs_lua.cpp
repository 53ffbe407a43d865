#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/settings/KPrefs.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"
#include "resources/codecs/KCrypt_lua.h"

namespace orvessa {

// A preferences reader is an object the script holds: KPrefs.New(secret) takes the 64-bit
// secret as a Lua integer (its bits as they are, so a secret above 2^63 is a negative
// integer).
void RegisterKPrefs(lua::LuaState& state) {
  lua::SharedClassBinder<KPrefs>(state, "KPrefs")
      .Static(
          "New",
          [](int64_t secret) { return std::make_shared<KPrefs>(static_cast<uint64_t>(secret)); })
      // The reader's cipher: reading gives the cipher itself (it lives while either is held),
      // assigning copies the given cipher's key into it.
      .Property(
          "Crypter",
          [](const std::shared_ptr<KPrefs>& prefs) {
            return std::shared_ptr<KCrypt>(prefs, &prefs->Crypter);
          },
          [](KPrefs& prefs, const KCrypt& crypter) { prefs.Crypter = crypter; })
      .Method("GetKey", &KPrefs::GetKey)
      .Method("SetKey", &KPrefs::SetKey);
}

}  // namespace orvessa
