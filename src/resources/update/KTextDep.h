#pragma once

#include <string>

#include "resources/update/KAssetDep.h"

namespace orvessa {

// The dependency of an interface text: its font comes from the font loader and one blank is
// appended to its text each time the font arrives; it reports the font.
class KTextDep : public KAssetDep {
  ENGINE_COMPONENT(KTextDep)

 protected:
  void DoProcess(const std::string& resourcePath) override;
};

}  // namespace orvessa
