/*
 * Adds the two text component types to TypeRegistry on every call, and makes LoadFontAsset the
 * loader of the font asset kind unless that kind is already registered.
 */
#include "platform/text/TextTypes.h"

#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/text/DistanceFieldText.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/text/FontAssetFile.h"

namespace engine::text {

void RegisterTextTypes() {
  TypeRegistry::Add(DistanceFieldText::StaticType());
  TypeRegistry::Add(DistanceFieldWorldText::StaticType());
  if (!AssetKinds::IsRegistered(kFontAssetKind))
    AssetKinds::Register(kFontAssetKind, LoadFontAsset);
}

}  // namespace engine::text
