#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of an interface image: its sprite comes from the sprite loader; it reports its own
// scene object when done.
class KImageDep : public KAssetDep {
  ENGINE_COMPONENT(KImageDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
