#pragma once

#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/ui/Image.h"

namespace engine {
class Transform;
}

namespace orvessa::grey_detail {

// The images a grey effect changed, each with the material it had before.
using RememberedMaterials =
    std::vector<std::pair<engine::Ref<engine::ui::Image>, engine::Ref<engine::Material>>>;

// Gives `grey` to the images of `target` (with its descendants when `withChildren`, inactive
// ones included), remembering each image's material the first time it is changed.
void GreyImages(engine::Transform* target, bool withChildren, engine::Material* grey,
                RememberedMaterials& remembered);
// Puts every remembered material back and forgets them; destroyed images are skipped.
void RestoreImages(RememberedMaterials& remembered);

}  // namespace orvessa::grey_detail
