/*
 * Sets the row count of a sprite sheet through property blocks, and keeps each block made in a
 * class-wide map for reuse. SetSpriteCount finds or makes the entry for material name and count;
 * GetSpriteCount reads the renderer's own block and never the map.
 */
#include "sprites/materials/AnimSpriteMateReplaceHelper.h"

#include <bit>
#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

namespace {

constexpr const char* kRowCount = "_SpriteRowCount";

// Zero and minus zero are equal but differ in their bits, so both give 0 and share one entry. A
// count of 1.0 gives 1065353216.
int32_t HashOf(float value) {
  return value == 0.0f ? 0 : std::bit_cast<int32_t>(value);
}

}  // namespace

const engine::TypeInfo& AnimSpriteMateReplaceHelper::StaticType() {
  static const engine::TypeInfo type(
      "AnimSpriteMateReplaceHelper", &engine::Behaviour::StaticType(),
      [] { return std::make_unique<AnimSpriteMateReplaceHelper>(); });
  return type;
}

float AnimSpriteMateReplaceHelper::GetSpriteCount() const {
  const auto* renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  if (!renderer) return 0.0f;
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  return block.GetFloat(kRowCount);
}

void AnimSpriteMateReplaceHelper::SetSpriteCount(float spriteCount) {
  auto* renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  engine::Debug::LogError("renderer:" + (renderer ? renderer->GetName() : std::string("null")));
  if (!renderer) return;
  const engine::Material* shared = renderer->GetSharedMaterial().Get();
  const int32_t hash = HashOf(spriteCount);
  engine::Debug::LogError("spriteCount.GetHashCode():" + std::to_string(hash));
  auto key = std::make_pair(shared ? shared->GetName() : std::string(), hash);
  if (const auto found = materailPropDict_.find(key); found != materailPropDict_.end()) {
    renderer->SetPropertyBlock(&found->second);
    return;
  }
  engine::MaterialPropertyBlock block;
  // Starting from the current block keeps the renderer's other properties, which then become part
  // of the cached entry.
  renderer->GetPropertyBlock(block);
  // A count of zero or below leaves the row count as the copied block had it.
  if (spriteCount > 0.0f) block.SetFloat(kRowCount, spriteCount);
  renderer->SetPropertyBlock(&block);
  materailPropDict_.emplace(std::move(key), block);
}

void AnimSpriteMateReplaceHelper::ResetStatics() {
  materailPropDict_.clear();
}

}  // namespace orvessa
