#pragma once

#include "platform/ui/MeshEffect.h"
#include "platform/ui/VertexHelper.h"

namespace orvessa {

// Mirrors the mesh of the interface image on its object about the image's pivot: x negated with
// `_flipHorizontal`, y negated with `_flipVertical`; everything else about the vertices stays.
// It acts only while it is active and enabled, and leaves the mesh of any graphic that is not an
// image alone. Scene fields: "_flipHorizontal", "_flipVertical".
class UIImageFlip : public engine::ui::MeshEffect {
  ENGINE_COMPONENT(UIImageFlip)

 public:
  UIImageFlip() : MeshEffect(Mode::ActiveOnly) {}

  void ModifyMesh(engine::ui::VertexHelper& mesh) override;

  bool _flipHorizontal = true;
  bool _flipVertical = false;
};

}  // namespace orvessa
