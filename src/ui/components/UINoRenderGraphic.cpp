/*
 * Registers the graphic's type with a factory and empties its mesh whenever it is asked to fill
 * it.
 */
#include "ui/components/UINoRenderGraphic.h"

#include <memory>

#include "platform/ui/VertexHelper.h"

namespace orvessa {

const engine::TypeInfo& UINoRenderGraphic::StaticType() {
  static const engine::TypeInfo type("UINoRenderGraphic", &engine::ui::Graphic::StaticType(),
                                     [] { return std::make_unique<UINoRenderGraphic>(); });
  return type;
}

void UINoRenderGraphic::OnPopulateMesh(engine::ui::VertexHelper& mesh) {
  // Clearing without adding vertices leaves nothing to draw.
  mesh.Clear();
}

}  // namespace orvessa
