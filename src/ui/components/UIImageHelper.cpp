#include "ui/components/UIImageHelper.h"

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

const engine::TypeInfo& UIImageHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("UIImageHelper", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<UIImageHelper>(); });
  }();
  return type;
}

void UIImageHelper::SetSprite(const std::string& spriteName) {
  auto* image = GetSceneObject()->GetComponent<engine::ui::Image>();
  if (!image) return;
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  engine::Sprite* sprite =
      spriteName.empty() || !sprites ? nullptr : sprites->GetSprite(spriteName, false);
  image->SetSprite(engine::Ref<engine::Sprite>(sprite));
  image->SetAllDirty();
}

}  // namespace orvessa
