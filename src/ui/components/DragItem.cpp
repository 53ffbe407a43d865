/*
 * Turns the pointer's drag events on one object into calls on its DragRoot, which moves the
 * content. A hold-mode item enters itself in the root's list at start; after that the event
 * methods pass their data on, or skip the root when none is set. A drop handled by the root can
 * mark the item through PulseDiable, and OnEndDrag carries that out last.
 */
#include "ui/components/DragItem.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "ui/components/DragRoot.h"

namespace orvessa {

const engine::TypeInfo& DragItem::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DragItem", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DragItem>(); });
    info.AddField(engine::MakeField("_dragRoot", &DragItem::_dragRoot));
    info.AddField(engine::MakeField("_useHoldMode", &DragItem::_useHoldMode));
    info.AddField(engine::MakeField("_diableOnDragEnd", &DragItem::_diableOnDragEnd));
    info.AddField(engine::MakeField("_userData", &DragItem::_userData));
    return info;
  }();
  return type;
}

engine::Component* DragItem::FindInParents(const engine::SceneObject* object,
                                           const engine::TypeInfo& type) {
  for (const engine::SceneObject* at = object; at;) {
    if (engine::Component* found = at->GetComponent(type)) return found;
    const engine::Transform* parent = at->GetTransform()->GetParent();
    at = parent ? parent->GetSceneObject() : nullptr;
  }
  return nullptr;
}

void DragItem::OnStart() {
  if (_useHoldMode && _dragRoot) _dragRoot->AddHoldItem(this);
}

unsigned DragItem::HandledPointerEvents() const {
  return engine::ui::kBeginDrag | engine::ui::kDrag | engine::ui::kEndDrag;
}

void DragItem::OnBeginDrag(engine::ui::PointerEventData& data) {
  // Without a Canvas on the object or above it no drag starts; OnDrag still calls the root, which
  // then has no entry for the pointer and moves nothing.
  if (!FindInParents<engine::ui::Canvas>(GetSceneObject())) return;
  if (DragRoot* root = _dragRoot.Get()) root->StartDrag(data);
}

void DragItem::OnDrag(engine::ui::PointerEventData& data) {
  if (DragRoot* root = _dragRoot.Get()) root->Dragging(data);
}

void DragItem::OnEndDrag(engine::ui::PointerEventData& data) {
  if (DragRoot* root = _dragRoot.Get()) root->EndDrag(data);
  if (_diableOnDragEnd) {
    // Cleared as it is used, so an item that is switched on again later survives its next drag.
    _diableOnDragEnd = false;
    SetEnabled(false);
  }
}

}  // namespace orvessa
