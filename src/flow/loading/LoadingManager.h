#pragma once

#include <memory>
#include <vector>

#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

// The loading screen's tracker: the loaders whose progress the screen shows. A progress of 1
// empties the list, so the next loader tracked starts a fresh count.
class LoadingManager {
 public:
  // Tracks `loader`; a null loader is refused with a log line.
  void AddLoader(const std::shared_ptr<AbstractResourceLoader>& loader);
  void ClearLoader() { _loadingLoaders.clear(); }
  bool IsEmpty() const { return _loadingLoaders.empty(); }
  // 1 with nothing tracked, when every tracked loader is completed or successful, or when the
  // average progress is exactly 1 (the last two empty the list); otherwise the average of
  // the tracked loaders' progress.
  float GetProgress();

 private:
  std::vector<std::shared_ptr<AbstractResourceLoader>> _loadingLoaders;
};

}  // namespace orvessa
