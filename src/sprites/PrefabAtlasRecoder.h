#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

// On a template that exists to carry one sprite: keeps the sprite's atlas referenced from the
// first tick until the object is destroyed, also while a pooled instance waits in its pool.
// A sprite the index does not list references nothing. Main thread only.
class PrefabAtlasRecoder : public SpawnBehaviour {
  ENGINE_COMPONENT(PrefabAtlasRecoder)

 public:
  // The carried sprite (scene field "sprite").
  engine::Ref<engine::Sprite> sprite;
  // The atlas tag found for the sprite on the first tick; empty when none.
  std::string atlasTag;

 protected:
  // References the sprite's atlas and has a template container above it drop its instance
  // when disabled. Carriers of their own extend it.
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The tag the first tick referenced: the one released on destroy.
  std::string referencedTag_;
};

}  // namespace orvessa
