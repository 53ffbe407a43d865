#include "core/entry/EngineConfigKeys.h"

namespace orvessa {

const char* CorvaneDefaultConfigsName(CorvaneDefaultConfigs key) {
  namespace keys = engine_config_keys;
  switch (key) {
    case CorvaneDefaultConfigs::AssetBundleExt:
      return keys::AssetBundleExt.key;
    case CorvaneDefaultConfigs::ProductRelPath:
      return keys::ProductRelPath.key;
    case CorvaneDefaultConfigs::AssetBundleBuildRelPath:
      return keys::AssetBundleBuildRelPath.key;
    case CorvaneDefaultConfigs::StreamingBundlesFolderName:
      return keys::StreamingBundlesFolderName.key;
  }
  return "";
}

}  // namespace orvessa
