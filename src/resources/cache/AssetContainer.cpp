#include "resources/cache/AssetContainer.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& AssetContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AssetContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AssetContainer>(); });
    info.AddField(engine::MakeField("materiall", &AssetContainer::materiall))
        .AddField(engine::MakeField("texture", &AssetContainer::texture))
        .AddField(engine::MakeField("font", &AssetContainer::font));
    return info;
  }();
  return type;
}

void AssetContainer::OnEnable() {
  bSeted = false;
  image = GetSceneObject()->GetComponent<engine::ui::Image>();
  if (image && materiall) image->SetMaterial(materiall);
}

void AssetContainer::OnLateTick() {
  if (bSeted || !image) return;
  engine::Material* shown = image->GetMaterial().Get();
  if (shown != nullptr && shown == materiall.Get()) {
    bSeted = true;
    return;
  }
  if (shown == nullptr || materiall) {
    image->SetMaterial(materiall);
    bSeted = true;
  }
}

}  // namespace orvessa
