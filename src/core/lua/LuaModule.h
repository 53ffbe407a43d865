#pragma once

#include <memory>

#include "core/entry/IModuleInitable.h"

namespace orvessa {

// The Lua host: owns the one Lua state of the process, runs the entry script at start-up and
// ticks the state once per frame. One instance exists, made on first access.
//
// The Lua state itself is not here yet: Init has no entry script to run and ends at once, and
// the per-frame tick has nothing to do.
class LuaModule : public IModuleInitable {
 public:
  // The one Lua host; the first access creates it.
  static const std::shared_ptr<LuaModule>& Instance();

  engine::Routine Init() override;
  double InitProgress() const override { return initProgress_; }

  // One tick of the Lua state's per-frame housekeeping; the entry calls it from its late tick.
  void Update();

 private:
  double initProgress_ = 0.0;
};

}  // namespace orvessa
