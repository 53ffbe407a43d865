/*
 * Registers the sprite fields on top of the renderer's and works out the width a sprite is drawn
 * with.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/Transform.h"

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& SpriteRenderer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("SpriteRenderer", &Renderer::StaticType(),
                  [] { return std::make_unique<SpriteRenderer>(); });
    info.AddField(MakeProperty("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite));
    info.AddField(MakeProperty("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor));
    info.AddField(MakeField("size", &SpriteRenderer::size_));
    return info;
  }();
  return type;
}

float SpriteRenderer::DrawnWidth() const {
  if (!sprite_) return 0.0f;
  // A sprite 2 units wide under an x scale of -1.5 is 3 units wide. The transform is used
  // unchecked, so the component must be on an object.
  return sprite_->GetSize().x * std::fabs(GetTransform()->LossyScale().x);
}

}  // namespace engine
