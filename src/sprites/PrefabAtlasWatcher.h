#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Sets a sprite on an image once the sprite's atlas has loaded: one pending request at a time,
// tried once when the atlas is there (a later request before that replaces it). It takes no
// reference on the atlas: the window's PrefabAtlasRecoderMulti holds one and started the load.
// The waiting happens in ticks, so it pauses while the component or its object is off. Main
// thread only.
class PrefabAtlasWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabAtlasWatcher)

 public:
  std::string atlasTag;
  engine::Ref<engine::ui::Image> target;
  std::string spriteName;
  // A request is pending.
  bool watting = false;

  void SetTargetAtlas(engine::ui::Image* img, const std::string& atag, const std::string& sprite);

 protected:
  void OnTick() override;
};

}  // namespace orvessa
