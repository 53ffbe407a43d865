#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace engine::ui {
class Image;
}

namespace orvessa::grey_detail {

// What a grey pass replaced, keyed by the replaced component's hash code. Images, sprite
// renderers, raw images and texts share one map: the codes are unique across kinds.
using MaterialRecords = std::unordered_map<int32_t, engine::Ref<engine::Material>>;
using ColorRecords = std::unordered_map<int32_t, engine::Color>;

// Whether a graphic's own material is the grey one. A graphic without a material of its own
// draws with the default material, which is never the grey one, even when no grey is set.
inline bool ShowsGrey(const engine::Material* material, const engine::Material* grey) {
  return grey && material == grey;
}

// The recorded material of that code, none when nothing is recorded.
engine::Material* Recorded(const MaterialRecords& records, int32_t code);

// The grey step of an image among the descendants: an image whose object carries a
// ReplaceSecTexture is switched through it and not recorded; any other image has its material
// recorded unless it already shows the grey or was recorded before, then takes the grey through
// the material registry.
void GreyImage(engine::ui::Image& image, engine::Material* grey, MaterialRecords& records);
// The way back for such an image: through its ReplaceSecTexture, else the registry's normal
// look with the recorded material (none when nothing is recorded).
void RestoreImage(engine::ui::Image& image, const MaterialRecords& records);

}  // namespace orvessa::grey_detail
