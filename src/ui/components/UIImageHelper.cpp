/*
 * Shows a sprite by name and ties the object's active state to having one. OnStart, OnTick and
 * SetSprite all lead to CheckState, which compares the image with `lastState` and switches the
 * object on a difference.
 */
#include "ui/components/UIImageHelper.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

const engine::TypeInfo& UIImageHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("UIImageHelper", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<UIImageHelper>(); });
  }();
  return type;
}

engine::ui::Image* UIImageHelper::attachImage() {
  if (!image) {
    image = engine::Ref<engine::ui::Image>(GetSceneObject()->GetComponent<engine::ui::Image>());
  }
  return image.Get();
}

void UIImageHelper::OnStart() {
  if (attachImage()) CheckState();
}

void UIImageHelper::OnTick() {
  CheckState();
}

void UIImageHelper::CheckState() {
  engine::ui::Image* shown = attachImage();
  if (!shown) return;
  const int state = shown->GetSprite() ? 1 : 0;
  // The initial -1 matches neither state, so the first check always applies one. After that, an
  // active flag set elsewhere stands until the sprite comes or goes.
  if (state == lastState) return;
  lastState = state;
  shown->GetSceneObject()->SetActive(state == 1);
}

void UIImageHelper::SetSprite(const std::string& spriteName) {
  engine::ui::Image* shown = attachImage();
  if (!shown) return;
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  engine::Sprite* sprite =
      spriteName.empty() || !sprites ? nullptr : sprites->GetSprite(spriteName, false);
  if (!spriteName.empty()) {
    engine::Debug::LogWarning(
        Format("-- SetSprite {0} {1}\n", spriteName, sprite ? sprite->GetName() : std::string()));
  }
  shown->SetSprite(engine::Ref<engine::Sprite>(sprite));
  // Follows the sprite change, so the object is shown or hidden within this call, not a frame
  // later.
  CheckState();
}

}  // namespace orvessa
