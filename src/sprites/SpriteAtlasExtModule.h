#pragma once

#include "core/entry/IModuleInitable.h"

namespace orvessa {

// The start-up module of the sprite and atlas manager, run after the framework's modules.
class SpriteAtlasExtModule : public IModuleInitable {
 public:
  // Waits one frame and ends. Switching on the manager's answer to the engine's late-bound
  // atlas requests belongs at its start; that waits for the sprite manager.
  engine::Routine Init() override;
  // Never set.
  double InitProgress() const override { return 0.0; }
};

}  // namespace orvessa
