#pragma once

#include "platform/ui/Graphic.h"

namespace orvessa {

// An interface graphic that draws nothing (its mesh stays empty at every rebuild) but takes
// part in pointer ray casts: an invisible touch area.
class UINoRenderGraphic : public engine::ui::Graphic {
  ENGINE_COMPONENT(UINoRenderGraphic)

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& mesh) override;
};

}  // namespace orvessa
