#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class SpriteAtlasContainer;
class SpriteSleeperImage;

// On a template instance loaded into a lazily bound window: the sleepers the window's
// container made for the instance's images. When the instance is destroyed they are removed
// from the container (each releases the atlas reference it still holds); the references the
// container took for the instance's tags stay with the container.
class SpriteImageMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteImageMonitor)

 public:
  void Init(SpriteAtlasContainer* container);
  // Lists a present sleeper.
  void Add(SpriteSleeperImage* slpimage);

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<SpriteSleeperImage>> _targets;
  engine::Ref<SpriteAtlasContainer> _container;
};

}  // namespace orvessa
