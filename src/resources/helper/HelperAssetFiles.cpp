/*
 * Reads a text asset's bytes through a bundle loader, and looks up files by name through the
 * resource module.
 */
#include "resources/helper/HelperAssetFiles.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/TextAsset.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

Bytes HelperAssetFiles::ReadBytes(const std::string& assetPath) {
  const std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(assetPath, nullptr);
  // A missing loader, a missing asset and an asset of another type all give null here, so one
  // check below covers them.
  const auto* text = dynamic_cast<const engine::TextAsset*>(loader ? loader->Asset() : nullptr);
  if (text == nullptr) {
    engine::Debug::LogError("Helper.ReadBytes: no text asset at '" + assetPath + "'");
    return {};
  }
  return text->GetBytes();
}

bool HelperAssetFiles::TryGetDataFile(const std::string& fileName, std::string& fullPath) {
  return KResourceModule::TryGetDocumentResourceUrl(fileName, false, fullPath);
}

}  // namespace orvessa
