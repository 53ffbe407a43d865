/*
 * Hands out sorting orders so that renderers sharing a texture share one order within a group. A
 * renderer is followed to its sprite, the sprite's texture and that texture's instance id, which
 * is the key in the group's map. Once a texture has an entry, later calls with it only read the
 * stored order.
 */
#include "sprites/MeshInstancedUtil.h"

#include <cstdint>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

namespace {

// Groups are few (the drawn units use group 0); a group id past this is a caller's stray
// count, not a group to make.
constexpr int32_t kMaxOrderGroupId = 1023;

}  // namespace

void MeshInstancedUtil::HandleBatchOrder(engine::SpriteRenderer* spriteRender, int32_t groupId) {
  if (!spriteRender) return;
  const engine::Sprite* sprite = spriteRender->GetSprite().Get();
  if (!sprite) return;
  if (groupId < 0) {
    engine::Debug::LogWarning(
        Format("MeshInstancedUtil.HandleBatchOrder: no order group {0}", groupId));
    return;
  }
  if (groupId > kMaxOrderGroupId) {
    engine::Debug::LogError(
        Format("MeshInstancedUtil.HandleBatchOrder: order group {0} refused (groups go up to {1})",
               groupId, kMaxOrderGroupId));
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
  // Groups are appended until the index exists, each with its position as id: asking for group 2
  // on an empty list makes 0, 1 and 2.
  while (ordergroups.size() <= group) {
    OrderGroupData created;
    created.id = static_cast<int32_t>(ordergroups.size());
    ordergroups.push_back(std::move(created));
  }
  auto& orders = ordergroups[group].texId2OrderMap;
  auto found = orders.find(textureId);
  if (found == orders.end()) {
    // The map's size is read before the entry goes in, and ~n equals -n - 1: the first texture
    // gets ~0 = -1, the second ~1 = -2.
    found = orders.emplace(textureId, ~static_cast<int32_t>(orders.size())).first;
  }
  spriteRender->SetSortingOrder(found->second);
}

}  // namespace orvessa
