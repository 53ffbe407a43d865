/*
 * Ties sleepers to the life of one object: Init names the container, Add collects sleepers, and
 * destruction hands each one that still exists back to the container for removal.
 */
#include "sprites/SpriteImageMonitor.h"

#include <memory>
#include <utility>

#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteSleeperImage.h"

namespace orvessa {

const engine::TypeInfo& SpriteImageMonitor::StaticType() {
  static const engine::TypeInfo type("SpriteImageMonitor", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SpriteImageMonitor>(); });
  return type;
}

void SpriteImageMonitor::Init(SpriteAtlasContainer* container) {
  _container = engine::Ref<SpriteAtlasContainer>(container);
}

void SpriteImageMonitor::Add(SpriteSleeperImage* slpimage) {
  if (slpimage) _targets.emplace_back(slpimage);
}

void SpriteImageMonitor::OnDestroy() {
  // Moved out first, so the loop walks a list that nothing called from it can change.
  const auto targets = std::move(_targets);
  _targets.clear();
  SpriteAtlasContainer* container = _container.Get();
  // With the container gone there is nothing to remove the sleepers from.
  if (!container) return;
  for (const engine::Ref<SpriteSleeperImage>& sleeper : targets) {
    if (sleeper) container->RemoveSleeper(sleeper.Get());
  }
}

}  // namespace orvessa
