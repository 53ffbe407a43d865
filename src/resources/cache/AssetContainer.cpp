/*
 * Puts `materiall` on the interface image of the same object when enabled, then checks on late
 * ticks until the image is seen to hold it or has been given it once more. bSeted ends those
 * checks, and OnEnable clears it so that they start again.
 */
#include "resources/cache/AssetContainer.h"

#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/text/FontAsset.h"
#include "platform/ui/Image.h"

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
  image = GetComponent<engine::ui::Image>();
  if (image && materiall) image->SetMaterial(materiall);
}

void AssetContainer::OnLateTick() {
  if (bSeted || !image) return;
  const engine::Ref<engine::Material>& current = image->GetMaterial();
  // With `materiall` null and some other material on the image neither branch runs: the image
  // keeps what it has and the check repeats on the next tick.
  if (current == materiall) {
    bSeted = true;
  } else if (!current || materiall) {
    image->SetMaterial(materiall);
    bSeted = true;
  }
}

}  // namespace orvessa
