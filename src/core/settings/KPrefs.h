#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "resources/codecs/KCrypt.h"

namespace orvessa {

// Single stored preference values, optionally enciphered with a DES cipher object whose
// initialisation vector is the user's 64-bit secret. Main thread only.
class KPrefs {
 public:
  // The secret's 8 bytes, least significant first, become the cipher's vector.
  explicit KPrefs(uint64_t secret);

  // The stored text of the key, deciphered first when `crypt` is set (a text that does not
  // decipher comes back unchanged); none when it is missing or empty.
  std::optional<std::string> GetKey(const std::string& key, bool crypt) const;
  // Stores the content (enciphered when `crypt` is set); a missing or empty content deletes
  // the key. Either way the preferences are then written to disk.
  void SetKey(const std::string& key, const std::optional<std::string>& content, bool crypt);

  KCrypt Crypter;
};

}  // namespace orvessa
