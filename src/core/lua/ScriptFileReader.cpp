#include "core/lua/ScriptFileReader.h"

#include "resources/loaders/KResourceModule.h"

namespace orvessa {

// The hot-update copy is read whenever it exists, whatever the module's priority setting: the
// launcher check deletes a bad hot-update copy after judging the bytes read here, so they must
// be that copy's. The shipped copy is asked of the streaming assets, as the resource layer's
// byte loader reads it (the editor host included).
std::optional<Bytes> ScriptFileReader::Read(const std::string& relativePath) {
  if (relativePath.empty()) return std::nullopt;
  std::string persistent;
  if (KResourceModule::TryGetDocumentResourceUrl(relativePath, false, persistent)) {
    return KResourceModule::ReadAllBytes(persistent);
  }
  // A url that leaves the roots was refused above, with its line.
  if (!KResourceModule::IsUrlInsideRoots(relativePath)) return std::nullopt;
  if (!KResourceModule::IsStreamingAssetsExists(relativePath)) return std::nullopt;
  return KResourceModule::LoadSyncFromStreamingAssets(relativePath);
}

bool ScriptFileReader::IsStreamingAssetsExists(const std::string& relativePath) {
  return !relativePath.empty() && KResourceModule::IsStreamingAssetsExists(relativePath);
}

}  // namespace orvessa
