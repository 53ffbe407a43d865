#pragma once

namespace orvessa {

// The keys of section "Corvane" that have a lookup of their own; the key text is the
// member's name.
enum class CorvaneDefaultConfigs {
  AssetBundleExt = 0,
  ProductRelPath = 1,
  AssetBundleBuildRelPath = 2,
  StreamingBundlesFolderName = 3,
};

// "AssetBundleExt", ...; the empty text for a value outside the enumeration.
const char* CorvaneDefaultConfigsName(CorvaneDefaultConfigs key);

}  // namespace orvessa
