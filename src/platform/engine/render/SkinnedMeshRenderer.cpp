/*
 * Registers the component as a kind of Renderer that can be created, adding no field of its own.
 */
#include "platform/engine/render/SkinnedMeshRenderer.h"

#include <memory>

namespace engine {

const TypeInfo& SkinnedMeshRenderer::StaticType() {
  static const TypeInfo type("SkinnedMeshRenderer", &Renderer::StaticType(),
                             [] { return std::make_unique<SkinnedMeshRenderer>(); });
  return type;
}

}  // namespace engine
