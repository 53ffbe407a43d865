#pragma once

#include "platform/engine/render/Renderer.h"

namespace engine {

// Draws a mesh deformed by a skeleton with a material. Headless it only holds, as a Renderer,
// the material it would draw with; the bones are not modelled. Scene field: the renderer's
// "material".
class SkinnedMeshRenderer : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)
};

}  // namespace engine
