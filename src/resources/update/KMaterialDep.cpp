#include "resources/update/KMaterialDep.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& KMaterialDep::StaticType() {
  static const engine::TypeInfo type("KMaterialDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KMaterialDep>(); });
  return type;
}

void KMaterialDep::DoProcess(const std::string& /*resourcePath*/) {}

}  // namespace orvessa
