/*
 * Holds shared pointers to the tracked loaders and averages their progress; reading the progress
 * is also what empties a finished list.
 */
#include "flow/loading/LoadingManager.h"

#include "platform/engine/app/Debug.h"

namespace orvessa {

void LoadingManager::AddLoader(const std::shared_ptr<AbstractResourceLoader>& loader) {
  if (!loader) {
    engine::Debug::LogWarning("[LoadingManager]AddLoader: no loader given");
    return;
  }
  _loadingLoaders.push_back(loader);
}

float LoadingManager::GetProgress() {
  if (_loadingLoaders.empty()) return 1.0F;
  float sum = 0.0F;
  bool allDone = true;
  for (const std::shared_ptr<AbstractResourceLoader>& loader : _loadingLoaders) {
    sum += loader->Progress();
    if (!loader->IsCompleted() && !loader->IsSuccess()) allDone = false;
  }
  // Tested before the average, so loaders that ended below 1 still finish the count: two completed
  // ones at 1 and 0.5 give 1, not 0.75.
  if (allDone) {
    _loadingLoaders.clear();
    return 1.0F;
  }
  const float average = sum / static_cast<float>(_loadingLoaders.size());
  if (average == 1.0F) {
    _loadingLoaders.clear();
    return 1.0F;
  }
  return average;
}

}  // namespace orvessa
