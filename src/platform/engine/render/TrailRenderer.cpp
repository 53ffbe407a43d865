/*
 * Builds, on first use, the one type record that ties trails to the Renderer record and a factory.
 */
#include "platform/engine/render/TrailRenderer.h"

#include <memory>

namespace engine {

const TypeInfo& TrailRenderer::StaticType() {
  static const TypeInfo type = [] {
    return TypeInfo("TrailRenderer", &Renderer::StaticType(),
                    [] { return std::make_unique<TrailRenderer>(); });
  }();
  return type;
}

}  // namespace engine
