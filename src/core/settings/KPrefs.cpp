#include "core/settings/KPrefs.h"

#include "platform/engine/app/StoredPreferences.h"

namespace orvessa {
namespace {

Bytes LittleEndian(uint64_t value) {
  Bytes bytes(8);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

}  // namespace

KPrefs::KPrefs(uint64_t secret) : Crypter(LittleEndian(secret)) {}

std::optional<std::string> KPrefs::GetKey(const std::string& key, bool crypt) const {
  const std::string stored = engine::StoredPreferences::GetString(key);
  if (stored.empty()) return std::nullopt;
  return crypt ? Crypter.DecryptDES(stored) : stored;
}

void KPrefs::SetKey(const std::string& key, const std::optional<std::string>& content, bool crypt) {
  if (!content || content->empty()) {
    engine::StoredPreferences::DeleteKey(key);
  } else {
    engine::StoredPreferences::SetString(key, crypt ? Crypter.EncryptDES(*content) : *content);
  }
  engine::StoredPreferences::Save();
}

}  // namespace orvessa
