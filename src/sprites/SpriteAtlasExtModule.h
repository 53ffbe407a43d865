#pragma once

#include "core/Internal.h"
#include "core/entry/IModuleInitable.h"

namespace orvessa {

// The start-up module of the sprite and atlas manager, run after the framework's modules.
class SpriteAtlasExtModule : public IModuleInitable {
 public:
  // On its first step reads the sprite index and has the sprite manager answer the engine's
  // late-bound atlas requests; then waits one frame and ends.
  engine::Routine Init() override;
  // Stops the manager answering one of those requests.
  void Disable();
  // Never set.
  ORVESSA_PROPERTY double InitProgress() const override { return 0.0; }
};

}  // namespace orvessa
