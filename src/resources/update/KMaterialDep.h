#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of a material slot: it loads nothing and never finishes.
class KMaterialDep : public KAssetDep {
  ENGINE_COMPONENT(KMaterialDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
