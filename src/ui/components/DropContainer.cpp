/*
 * Forwards drop, enter and exit events to the drag root, which does the actual work. The container
 * keeps no drag state of its own, and without a root it ignores all three events.
 */
#include "ui/components/DropContainer.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/DragRoot.h"

namespace orvessa {

const engine::TypeInfo& DropContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DropContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DropContainer>(); });
    info.AddField(engine::MakeField("_dragRoot", &DropContainer::_dragRoot));
    info.AddField(engine::MakeField("_receivingObject", &DropContainer::_receivingObject));
    return info;
  }();
  return type;
}

// Lists the same events as the handlers overridden below; keep the two in step.
unsigned DropContainer::HandledPointerEvents() const {
  return engine::ui::kDrop | engine::ui::kPointerEnter | engine::ui::kPointerExit;
}

void DropContainer::OnDrop(engine::ui::PointerEventData& data) {
  // The receiving object stands in for the container for drops alone; enter and exit report the
  // container's own object.
  engine::SceneObject* target = _receivingObject ? _receivingObject.Get() : GetSceneObject();
  if (DragRoot* root = _dragRoot.Get()) root->DraggingDrop(data, target);
}

void DropContainer::OnPointerEnter(engine::ui::PointerEventData& data) {
  // Passes the container as well as its object, so the root can tell which container the pointer
  // is over.
  if (DragRoot* root = _dragRoot.Get()) root->DraggingIn(data, GetSceneObject(), this);
}

void DropContainer::OnPointerExit(engine::ui::PointerEventData& data) {
  if (DragRoot* root = _dragRoot.Get()) root->DraggingOut(data, GetSceneObject());
}

}  // namespace orvessa
