/*
 * Swaps a sprite's material between day and night; OnWake prepares the ReplaceSecTexture, then
 * uses DoDrakOn for the first material.
 */
#include "overlays/DrakMask.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "sprites/materials/ReplaceSecTexture.h"

namespace orvessa {

const engine::TypeInfo& DrakMask::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DrakMask", &DarkCtrl::StaticType(),
                          [] { return std::make_unique<DrakMask>(); });
    info.AddField(engine::MakeField("_materialDrak", &DrakMask::_materialDrak))
        .AddField(engine::MakeField("_material", &DrakMask::_material));
    return info;
  }();
  return type;
}

// Looked up afresh for each switch, so a mask texture set after waking counts from the next one.
ReplaceSecTexture* DrakMask::MaskedSprite() const {
  ReplaceSecTexture* sprite = GetSceneObject()->GetComponent<ReplaceSecTexture>();
  return sprite && sprite->_maskTexture ? sprite : nullptr;
}

// Manual update and the field defaults are set up even without a mask texture; only the material
// step depends on it.
void DrakMask::OnWake() {
  ReplaceSecTexture* sprite = GetSceneObject()->GetComponent<ReplaceSecTexture>();
  if (!sprite) return;
  sprite->SetEnableManualUpdate(true);
  sprite->InitFieldValue();
  DoDrakOn(false);
}

void DrakMask::DoDrakOn(bool toDark) {
  if (ReplaceSecTexture* sprite = MaskedSprite()) {
    sprite->ChangeMaterialFormCache(toDark ? _materialDrak.Get() : _material.Get());
  }
}

}  // namespace orvessa
