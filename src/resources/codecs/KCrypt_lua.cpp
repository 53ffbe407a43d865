#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/KCrypt.h"

namespace orvessa {

void RegisterKCrypt(lua::LuaState& state) {
  using Owned = lua::ScriptOwned<KCrypt>;
  lua::ClassBinder<Owned>(state, "KCrypt")
      .Static("New", lua::OwnedConstructor<KCrypt>(), lua::OwnedConstructor<KCrypt, Bytes>())
      .Method("EncryptDES", [](const Owned& crypt,
                               const std::string& text) { return crypt.value.EncryptDES(text); })
      .Method("DecryptDES", [](const Owned& crypt,
                               const std::string& text) { return crypt.value.DecryptDES(text); })
      .Property(
          "CustomKeys", [](const Owned& crypt) { return crypt.value.CustomKeys; },
          [](Owned& crypt, const std::optional<Bytes>& keys) { crypt.value.CustomKeys = keys; })
      // Exactly 8 bytes, as a string.
      .Property(
          "DefaultKeys",
          [](const Owned& crypt) {
            return Bytes(crypt.value.DefaultKeys.begin(), crypt.value.DefaultKeys.end());
          },
          [](Owned& crypt, const Bytes& keys) {
            if (keys.size() != crypt.value.DefaultKeys.size()) {
              throw std::invalid_argument("DefaultKeys takes 8 bytes, not " +
                                          std::to_string(keys.size()));
            }
            std::copy(keys.begin(), keys.end(), crypt.value.DefaultKeys.begin());
          });
}

}  // namespace orvessa
