#include "core/entry/EngineConfigKeys.h"

namespace orvessa {

const char* CorvaneDefaultConfigsName(CorvaneDefaultConfigs key) {
  switch (key) {
    case CorvaneDefaultConfigs::AssetBundleExt:
      return "AssetBundleExt";
    case CorvaneDefaultConfigs::ProductRelPath:
      return "ProductRelPath";
    case CorvaneDefaultConfigs::AssetBundleBuildRelPath:
      return "AssetBundleBuildRelPath";
    case CorvaneDefaultConfigs::StreamingBundlesFolderName:
      return "StreamingBundlesFolderName";
  }
  return "";
}

}  // namespace orvessa
