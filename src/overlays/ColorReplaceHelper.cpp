#include "overlays/ColorReplaceHelper.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The shared blocks, for the whole run. The colour is keyed by its exact channel bits: two
// different colours never share a block, as they could under a hash of the colour. The
// property name is part of the key so that helpers writing different properties of one
// material never hand each other a block without their own value.
using ChannelBits = std::array<std::uint32_t, 4>;
using BlockKey = std::tuple<std::string, std::string, ChannelBits>;

std::map<BlockKey, engine::MaterialPropertyBlock>& SharedBlocks() {
  static std::map<BlockKey, engine::MaterialPropertyBlock> blocks;
  return blocks;
}

ChannelBits ExactChannels(const engine::Color& color) {
  return {std::bit_cast<std::uint32_t>(color.r), std::bit_cast<std::uint32_t>(color.g),
          std::bit_cast<std::uint32_t>(color.b), std::bit_cast<std::uint32_t>(color.a)};
}

}  // namespace

const engine::TypeInfo& ColorReplaceHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ColorReplaceHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ColorReplaceHelper>(); });
    info.AddField(engine::MakeField("colorFieldName", &ColorReplaceHelper::colorFieldName));
    return info;
  }();
  return type;
}

engine::Color ColorReplaceHelper::GetColor() const {
  const auto* renderer = GetSceneObject()->GetComponent<engine::Renderer>();
  if (!renderer) return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  engine::MaterialPropertyBlock current;
  renderer->GetPropertyBlock(current);
  return current.GetColor(colorFieldName);
}

void ColorReplaceHelper::SetColor(engine::Color newColor) {
  auto* renderer = GetSceneObject()->GetComponent<engine::Renderer>();
  if (!renderer || colorFieldName.empty()) return;
  const engine::Material* material = renderer->GetSharedMaterial().Get();
  BlockKey key{material ? material->GetName() : std::string(), colorFieldName,
               ExactChannels(newColor)};
  auto& blocks = SharedBlocks();
  auto found = blocks.find(key);
  if (found == blocks.end()) {
    // The first renderer's other overrides come along, as the shared block is its block.
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetColor(colorFieldName, newColor);
    found = blocks.emplace(std::move(key), std::move(block)).first;
  }
  renderer->SetPropertyBlock(&found->second);
}

}  // namespace orvessa
