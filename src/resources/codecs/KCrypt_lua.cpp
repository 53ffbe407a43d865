/*
 * Binds KCrypt for the scripts as a shared object, with New accepting either no argument or a
 * vector. CustomKeys can be set to bytes of any length or to none; its length is checked only when
 * a text is next enciphered or deciphered.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/KCrypt_lua.h"

namespace orvessa {

void RegisterKCrypt(lua::LuaState& state) {
  lua::SharedClassBinder<KCrypt>(state, "KCrypt")
      .Static(
          "New", [] { return std::make_shared<KCrypt>(); },
          [](Bytes vector) { return std::make_shared<KCrypt>(std::move(vector)); })
      .Method("EncryptDES", &KCrypt::EncryptDES)
      .Method("DecryptDES", &KCrypt::DecryptDES)
      .Property(
          "CustomKeys", [](const KCrypt& crypt) { return crypt.CustomKeys; },
          [](KCrypt& crypt, const std::optional<Bytes>& keys) { crypt.CustomKeys = keys; })
      // Exactly 8 bytes, as a string.
      .Property(
          "DefaultKeys",
          [](const KCrypt& crypt) {
            return Bytes(crypt.DefaultKeys.begin(), crypt.DefaultKeys.end());
          },
          [](KCrypt& crypt, const Bytes& keys) {
            // The target is a fixed array of 8 bytes: a longer string would be copied past its
            // end, and a shorter one would leave old bytes behind.
            if (keys.size() != crypt.DefaultKeys.size()) {
              throw std::invalid_argument("DefaultKeys takes 8 bytes, not " +
                                          std::to_string(keys.size()));
            }
            std::copy(keys.begin(), keys.end(), crypt.DefaultKeys.begin());
          });
}

}  // namespace orvessa
