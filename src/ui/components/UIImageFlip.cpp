/*
 * Mirrors an image by rewriting its mesh: ModifyMesh takes a copy of each vertex, changes the
 * signs and writes it back at the same index, so vertex count and order stay.
 */
#include "ui/components/UIImageFlip.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"

namespace orvessa {

const engine::TypeInfo& UIImageFlip::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageFlip", &engine::ui::MeshEffect::StaticType(),
                          [] { return std::make_unique<UIImageFlip>(); });
    info.AddField(engine::MakeField("_flipHorizontal", &UIImageFlip::_flipHorizontal))
        .AddField(engine::MakeField("_flipVertical", &UIImageFlip::_flipVertical));
    return info;
  }();
  return type;
}

void UIImageFlip::ModifyMesh(engine::ui::VertexHelper& mesh) {
  if (!IsActiveAndEnabled() || !dynamic_cast<engine::ui::Image*>(GetGraphic())) return;
  // With the pivot at the left edge, x from 0 to 100 becomes 0 to -100, so the picture leaves its
  // rectangle; a centred pivot keeps it inside.
  const float sx = _flipHorizontal ? -1.0f : 1.0f;
  const float sy = _flipVertical ? -1.0f : 1.0f;
  for (int i = 0; i < mesh.GetCurrentVertCount(); ++i) {
    engine::ui::UIVertex vertex = mesh.PopulateUIVertex(i);
    vertex.position.x *= sx;
    vertex.position.y *= sy;
    mesh.SetUIVertex(vertex, i);
  }
}

}  // namespace orvessa
