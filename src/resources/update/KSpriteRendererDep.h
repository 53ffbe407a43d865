#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of a sprite renderer: its sprite comes from the sprite loader; it reports its own
// scene object when done.
class KSpriteRendererDep : public KAssetDep {
  ENGINE_COMPONENT(KSpriteRendererDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
