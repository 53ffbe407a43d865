/*
 * Colours a renderer through a property block instead of changing its material. SetColor builds a
 * key from the shared material's name, the property and the colour, finds or creates the block for
 * it, and hands that block to the renderer.
 */
#include "ui/components/ColorReplaceHelper.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The shared blocks: one per (material name, property, colour).
using BlockKey = std::tuple<std::string, std::string, float, float, float, float>;

// Entries are not removed, so the map grows by one block per new combination. The blocks are held
// by pointer, and their addresses stay the same as others are added.
std::map<BlockKey, std::unique_ptr<engine::MaterialPropertyBlock>>& SharedBlocks() {
  static std::map<BlockKey, std::unique_ptr<engine::MaterialPropertyBlock>> blocks;
  return blocks;
}

}  // namespace

const engine::TypeInfo& ColorReplaceHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ColorReplaceHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ColorReplaceHelper>(); });
    info.AddField(engine::MakeField("propertyName", &ColorReplaceHelper::propertyName));
    return info;
  }();
  return type;
}

void ColorReplaceHelper::SetColor(engine::Color color) {
  auto* renderer = GetSceneObject()->GetComponent<engine::Renderer>();
  if (!renderer) return;
  const std::string property = propertyName.empty() ? DefaultColorProperty : propertyName;
  const engine::Material* material = renderer->GetSharedMaterial().Get();
  // The colour is compared by exact float values, and a renderer without a material uses an empty
  // name.
  BlockKey key{
      material ? material->GetName() : std::string(), property, color.r, color.g, color.b, color.a};
  // Indexing inserts an empty pointer for a new key, so a null block here means first use. A block
  // is filled once and must not be changed later, since other renderers may share it.
  std::unique_ptr<engine::MaterialPropertyBlock>& block = SharedBlocks()[std::move(key)];
  if (!block) {
    block = std::make_unique<engine::MaterialPropertyBlock>();
    block->SetColor(property, color);
  }
  renderer->SetPropertyBlock(block.get());
}

}  // namespace orvessa
