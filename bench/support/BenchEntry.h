#pragma once

#include "core/entry/KSGame.h"

namespace bench_support {

// The least entry component of the game, starting no module: the routines the measured code
// runs on the entry (the update toolkit's tasks and unpacking) run on it.
class BenchEntry : public orvessa::KSGame {
  ENGINE_COMPONENT(BenchEntry)

 public:
  engine::Routine OnBeforeInit() override { co_return; }
  engine::Routine OnGameStart() override { co_return; }

 protected:
  orvessa::ModuleList CreateModules() override { return {}; }
};

}  // namespace bench_support
