#include "ui/components/UINoRenderGraphic.h"

#include <memory>

namespace orvessa {

// The graphic has no vertices of its own: headless, what it would draw is nothing at all.
const engine::TypeInfo& UINoRenderGraphic::StaticType() {
  static const engine::TypeInfo type("UINoRenderGraphic", &engine::ui::Graphic::StaticType(),
                                     [] { return std::make_unique<UINoRenderGraphic>(); });
  return type;
}

}  // namespace orvessa
