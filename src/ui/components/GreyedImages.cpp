#include "ui/components/GreyedImages.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa::grey_detail {

void GreyImages(engine::Transform* target, bool withChildren, engine::Material* grey,
                RememberedMaterials& remembered) {
  if (!target) return;
  std::vector<engine::ui::Image*> images;
  if (withChildren) {
    images = target->GetSceneObject()->GetComponentsInChildren<engine::ui::Image>(true);
  } else if (auto* own = target->GetSceneObject()->GetComponent<engine::ui::Image>()) {
    images.push_back(own);
  }
  for (engine::ui::Image* image : images) {
    const bool known =
        std::any_of(remembered.begin(), remembered.end(),
                    [image](const auto& entry) { return entry.first.Get() == image; });
    if (!known)
      remembered.emplace_back(engine::Ref<engine::ui::Image>(image), image->GetMaterial());
    image->SetMaterial(engine::Ref<engine::Material>(grey));
  }
}

void RestoreImages(RememberedMaterials& remembered) {
  for (auto& [image, material] : remembered) {
    if (image) image->SetMaterial(material);
  }
  remembered.clear();
}

}  // namespace orvessa::grey_detail
