#pragma once

#include "platform/engine/render/Renderer.h"

namespace engine {

// Draws the mesh on its object with a material. Headless it only holds, as a Renderer, the
// material it would draw with, whose properties (the main colour "_Color" among them) read
// back as set. Scene field: the renderer's "material".
class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)
};

}  // namespace engine
