#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of a particle system: stopped and its renderer hidden until the material from the
// material loader is set on the renderer, then shown and played; it reports the material.
class KParticleSystemDep : public KAssetDep {
  ENGINE_COMPONENT(KParticleSystemDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
