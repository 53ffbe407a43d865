#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class DragRoot;

// A place that accepts drops of its root's items. While the finger is over it the root knows it
// as the container under the finger; a drop goes into `_receivingObject`, or into the
// container's own object when that is none.
class DropContainer : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(DropContainer)

 public:
  engine::Ref<DragRoot> _dragRoot;
  engine::Ref<engine::SceneObject> _receivingObject;

  unsigned HandledPointerEvents() const override;
  void OnDrop(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
};

}  // namespace orvessa
