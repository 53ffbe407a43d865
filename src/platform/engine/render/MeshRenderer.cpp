/*
 * Registers MeshRenderer under Renderer's type with a factory and no fields of its own; the type
 * is built once, on the first call.
 */
#include "platform/engine/render/MeshRenderer.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& MeshRenderer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("MeshRenderer", &Renderer::StaticType(),
                  [] { return std::make_unique<MeshRenderer>(); });
    return info;
  }();
  return type;
}

}  // namespace engine
