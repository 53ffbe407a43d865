/*
 * Turns images grey and back, through the object's ReplaceSecTexture if it has one and through
 * PreloadMaterialDict otherwise. RestoreImage finds the earlier material by the image's hash code,
 * so it needs the same map that GreyImage filled.
 */
#include "ui/components/GreyedImages.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/materials/ReplaceSecTexture.h"

namespace orvessa::grey_detail {

engine::Material* Recorded(const MaterialRecords& records, int32_t code) {
  const auto found = records.find(code);
  return found == records.end() ? nullptr : found->second.Get();
}

void GreyImage(engine::ui::Image& image, engine::Material* grey, MaterialRecords& records) {
  if (auto* replace = image.GetSceneObject()->GetComponent<ReplaceSecTexture>()) {
    replace->SetGray(true);
    return;
  }
  // A record made by an earlier pass stays: it holds the material from before the grey.
  if (!ShowsGrey(image.GetMaterial().Get(), grey)) {
    // The record has to be made before the call below changes the material.
    records.try_emplace(image.GetHashCode(), image.GetMaterial());
  }
  PreloadMaterialDict::ChangeMaterial2Grey(&image, grey);
}

void RestoreImage(engine::ui::Image& image, const MaterialRecords& records) {
  if (auto* replace = image.GetSceneObject()->GetComponent<ReplaceSecTexture>()) {
    replace->SetGray(false);
    return;
  }
  // The map is const here, so the entry stays after the restore and a later GreyImage with the
  // same map does not overwrite it.
  PreloadMaterialDict::ChangeMaterialNormal(&image, Recorded(records, image.GetHashCode()));
}

}  // namespace orvessa::grey_detail
