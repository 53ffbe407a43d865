#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "ui/components/DragRootHandler.h"

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace orvessa {

class DragItem;
class DropContainer;

// The panel of a drag-and-drop set: it owns the one drag image that follows the finger, the
// registered source items and the handler that moves the visible content between objects.
// Several pointers may drag at once; they share the one drag image.
class DragRoot : public engine::Behaviour {
  ENGINE_COMPONENT(DragRoot)

 public:
  // The drag image; hidden when idle.
  engine::Ref<engine::SceneObject> _dragTopObject;
  // Use the script-driven handler (set in the template).
  bool _isLuaHandler = false;

  // The content handler (a script handler when `_isLuaHandler` was set at wake).
  ORVESSA_PROPERTY std::shared_ptr<DragRootHandler> Handler() const { return _handler; }

  void AddHoldItem(DragItem* item);
  void RemoveHoldItem(DragItem* item);
  // The first registered source item with the identifier; none when there is none.
  DragItem* FindHoldItem(int userData) const;

  // The object's path from the scene root, names joined by "\"; empty for none.
  static std::string GetHierarchy(const engine::SceneObject* object);

  void OnWake() override;
  // Drops the handler (and with it any script functions it holds).
  void OnDestroy() override;

 private:
  // The drag events, as the items and containers receive them from the event system (scripts
  // cannot make pointer events).
  friend class DragItem;
  friend class DropContainer;
  void StartDrag(engine::ui::PointerEventData& data);
  void Dragging(engine::ui::PointerEventData& data);
  void EndDrag(engine::ui::PointerEventData& data);
  void DraggingDrop(engine::ui::PointerEventData& data, engine::SceneObject* dropObject);
  void DraggingIn(engine::ui::PointerEventData& data, engine::SceneObject* dropObject,
                  DropContainer* container);
  void DraggingOut(engine::ui::PointerEventData& data, engine::SceneObject* dropObject);

  void PlaceDragImage(const engine::ui::PointerEventData& data);
  void PutItemIntoTarget(engine::SceneObject* dragged, engine::SceneObject* target);
  void HandleDragEnd(engine::SceneObject* dragged);

  std::map<int, engine::Ref<engine::SceneObject>> _draggingIcons;
  std::map<int, engine::Ref<engine::ui::RectTransform>> _draggingPlanes;
  std::shared_ptr<DragRootHandler> _handler;
  engine::Ref<DropContainer> _hoverItem;
  std::vector<engine::Ref<DragItem>> _holdList;
  int _dropFrame = -1;
};

}  // namespace orvessa
