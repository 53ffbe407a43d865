#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/core/Player.h"
#include "platform/engine/time/ClockSource.h"

namespace orvessa {
class ResourceMgr;
}

namespace bench_support {

// A player on a manual clock over a fresh run folder (FreshRunFolder(bench)) with every
// subsystem registered and the asset cache's, pools' and loaders' shared state reset; on its
// end the state is reset again and the folder removed.
struct CacheBenchWorld {
  static constexpr double kFrameDelta = 0.02;

  explicit CacheBenchWorld(const std::string& bench);
  ~CacheBenchWorld();

  // The asset cache's component on a new object of the scene.
  orvessa::ResourceMgr* AddCache();
  void Step();
  // Forgets the cache's, the pools', the loaders' and the sprite manager's shared state (the
  // run shares one process).
  static void ResetCacheState();

  std::shared_ptr<engine::ManualClockSource> clock;
  std::unique_ptr<engine::Player> player;
  std::filesystem::path root;
};

}  // namespace bench_support
