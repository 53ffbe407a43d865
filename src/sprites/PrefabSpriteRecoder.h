#pragma once

#include "platform/engine/core/Ref.h"
#include "sprites/PrefabAtlasRecoder.h"
#include "ui/components/UIImageRepalcePrefab.h"

namespace orvessa {

// The sprite carrier of the image-replace container and of SelfSpriteReplace: a
// PrefabAtlasRecoder that also tells whether its first tick has run and which container uses
// it now. Main thread only.
class PrefabSpriteRecoder : public PrefabAtlasRecoder {
  ENGINE_COMPONENT(PrefabSpriteRecoder)

 public:
  // The image-replace container using this carrier; it writes this itself. Cleared whenever
  // the carrier is disabled.
  engine::Ref<UIImageRepalcePrefab> owner;
  // The first tick has run.
  bool isInited = false;

 protected:
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace orvessa
