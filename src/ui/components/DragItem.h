#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/PointerEvents.h"

namespace orvessa {

class DragRoot;

// A draggable object of a drag-and-drop panel, holding a content identifier (-1: empty). A
// source item (hold mode) stays in its list, registers with its root at start and is switched
// off once its content has been placed; a slot item's content moves, swaps or empties. A
// switched-off item receives no drag events, so it cannot be dragged.
class DragItem : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(DragItem)

 public:
  engine::Ref<DragRoot> _dragRoot;
  bool _useHoldMode = false;
  // Switch this component off when the current drag ends.
  bool _diableOnDragEnd = false;
  int _userData = -1;

  ORVESSA_PROPERTY int UserData() const { return _userData; }
  void SetUserData(int value) { _userData = value; }
  ORVESSA_PROPERTY bool IsHoldMode() const { return _useHoldMode; }
  void SetIsHoldMode(bool value) { _useHoldMode = value; }

  // Switches this item off when the current drag ends.
  void PulseDiable() { _diableOnDragEnd = true; }

  // The component of kind T on the object or on its nearest ancestor that has one (whether
  // active and enabled or not); none for no object.
  template <class T>
  static T* FindInParents(const engine::SceneObject* object);
  static engine::Component* FindInParents(const engine::SceneObject* object,
                                          const engine::TypeInfo& type);

  void OnStart() override;
  unsigned HandledPointerEvents() const override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
};

template <class T>
T* DragItem::FindInParents(const engine::SceneObject* object) {
  return static_cast<T*>(FindInParents(object, T::StaticType()));
}

}  // namespace orvessa
