#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of an audio source: its clip comes from the audio loader and the source is
// stopped; it reports the audio source when done.
class KAudioSourceDep : public KAssetDep {
  ENGINE_COMPONENT(KAudioSourceDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
