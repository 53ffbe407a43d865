/*
 * Turns a template's short name into a path. An empty answer from the bundle index selects a path
 * built from the name, without checking that it exists; the two methods differ only in that
 * fallback's folder.
 */
#include "resources/helper/HelperPrefabPaths.h"

#include "core/helper/Helper.h"
#include "resources/cache/AssetBundleDict.h"

namespace orvessa {

std::string HelperPrefabPaths::GetFullPath(const std::string& shortName) {
  const std::string full = AssetBundleDict::FindPrefabFull(shortName);
  return full.empty() ? Helper::CombineStr("Prefabs/", shortName, ".prefab") : full;
}

std::string HelperPrefabPaths::GetEffectPath(const std::string& shortName) {
  const std::string full = AssetBundleDict::FindPrefabFull(shortName);
  return full.empty() ? Helper::CombineStr("Prefabs/Effects/", shortName, ".prefab") : full;
}

}  // namespace orvessa
