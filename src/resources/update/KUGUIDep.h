#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of an interface text: its font comes from the font loader; it reports the font.
class KUGUIDep : public KAssetDep {
  ENGINE_COMPONENT(KUGUIDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
