#include "platform/engine/render/SpriteRenderer.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& SpriteRenderer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("SpriteRenderer", &Renderer::StaticType(),
                  [] { return std::make_unique<SpriteRenderer>(); });
    info.AddField(MakeProperty("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite));
    info.AddField(MakeProperty("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor));
    return info;
  }();
  return type;
}

}  // namespace engine
