#pragma once

#include "overlays/DarkCtrl.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace orvessa {

class ReplaceSecTexture;

// The night component that gives a sprite its night material: through the ReplaceSecTexture
// on its object (when that one has a mask texture), the variant of "_materialDrak" at night and
// of "_material" by day. Waking, it puts the ReplaceSecTexture under manual update, has it read
// its colour defaults and applies the day material.
class DrakMask : public DarkCtrl {
  ENGINE_COMPONENT(DrakMask)

 protected:
  void OnWake() override;
  void DoDrakOn(bool toDark) override;

 private:
  friend struct DrakMaskAccess;

  // The ReplaceSecTexture of the object when its mask texture is set; else none.
  ReplaceSecTexture* MaskedSprite() const;

  engine::Ref<engine::Material> _materialDrak;
  engine::Ref<engine::Material> _material;
};

}  // namespace orvessa
