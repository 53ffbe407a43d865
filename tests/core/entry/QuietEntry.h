#pragma once

#include "core/entry/KSGame.h"

namespace testing_support {

// The least entry component of the game: it starts no module, so a test's scene can have an
// entry (the toolkit routines that run on it, the lookups that start from it) without the
// Lua host's start-up running.
class QuietEntry : public orvessa::KSGame {
  ENGINE_COMPONENT(QuietEntry)

 public:
  engine::Routine OnBeforeInit() override { co_return; }
  engine::Routine OnGameStart() override { co_return; }

 protected:
  orvessa::ModuleList CreateModules() override { return {}; }
};

}  // namespace testing_support
