#include "sprites/MeshInstancedUtil.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

void MeshInstancedUtil::HandleBatchOrder(engine::SpriteRenderer* spriteRender, int32_t groupId) {
  if (!spriteRender) return;
  const engine::Sprite* sprite = spriteRender->GetSprite().Get();
  if (!sprite) return;
  if (groupId < 0) {
    engine::Debug::LogWarning(
        Format("MeshInstancedUtil.HandleBatchOrder: no order group {0}", groupId));
    return;
  }
  const engine::Texture2D* texture = sprite->GetTexture();
  if (!texture) {
    engine::Debug::LogWarning(Format(
        "MeshInstancedUtil.HandleBatchOrder: the sprite {0} has no texture", sprite->GetName()));
    return;
  }
  const int32_t textureId = texture->GetInstanceID();
  const auto group = static_cast<size_t>(groupId);
  while (ordergroups.size() <= group) {
    OrderGroupData created;
    created.id = static_cast<int32_t>(ordergroups.size());
    ordergroups.push_back(std::move(created));
  }
  auto& orders = ordergroups[group].texId2OrderMap;
  auto found = orders.find(textureId);
  if (found == orders.end()) {
    found = orders.emplace(textureId, ~static_cast<int32_t>(orders.size())).first;
  }
  spriteRender->SetSortingOrder(found->second);
}

}  // namespace orvessa
