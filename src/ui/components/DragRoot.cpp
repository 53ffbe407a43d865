/*
 * Runs the drag-and-drop of a panel: one shared image follows the pointer, and a release moves
 * identifiers between DragItems and visible content through the handler. OnWake must run first,
 * since no content moves without a handler. StartDrag records an image and a plane per pointer id,
 * PlaceDragImage uses them, and EndDrag removes them. DraggingDrop stamps the frame number, so
 * that an EndDrag in the same frame leaves the result alone; one without a drop can empty the slot
 * and free its source.
 */
#include "ui/components/DragRoot.h"

#include <algorithm>
#include <optional>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/DragItem.h"
#include "ui/components/DropContainer.h"

namespace orvessa {

using engine::SceneObject;
using engine::ui::PointerEventData;

const engine::TypeInfo& DragRoot::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DragRoot", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DragRoot>(); });
    info.AddField(engine::MakeField("_dragTopObject", &DragRoot::_dragTopObject));
    info.AddField(engine::MakeField("_isLuaHandler", &DragRoot::_isLuaHandler));
    return info;
  }();
  return type;
}

void DragRoot::OnWake() {
  // The choice is made at wake; setting _isLuaHandler later does not replace the handler.
  if (_isLuaHandler) {
    _handler = std::make_shared<DragRootHandlerLua>();
  } else {
    _handler = std::make_shared<DragRootHandler>();
  }
}

void DragRoot::OnDestroy() {
  _handler.reset();
}

void DragRoot::AddHoldItem(DragItem* item) {
  if (item) _holdList.emplace_back(item);
}

void DragRoot::RemoveHoldItem(DragItem* item) {
  const auto found =
      std::find_if(_holdList.begin(), _holdList.end(),
                   [item](const engine::Ref<DragItem>& held) { return held.Get() == item; });
  if (found != _holdList.end()) _holdList.erase(found);
}

DragItem* DragRoot::FindHoldItem(int userData) const {
  for (const engine::Ref<DragItem>& held : _holdList) {
    // Compares the current _userData, so an identifier set after registration is found too;
    // references that no longer resolve are skipped.
    if (DragItem* item = held.Get(); item && item->_userData == userData) return item;
  }
  return nullptr;
}

void DragRoot::StartDrag(PointerEventData& data) {
  SceneObject* image = _dragTopObject.Get();
  if (!image || !_handler) return;
  auto* canvas = GetSceneObject()->GetComponentInParent<engine::ui::Canvas>(true);
  if (!canvas) return;
  // The image must not hide the objects under it from the ray casts, or no drop would reach them.
  auto* group = image->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = image->AddComponent<engine::ui::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  image->SetActive(true);
  _draggingIcons[data.pointerId] = engine::Ref<SceneObject>(image);
  _draggingPlanes[data.pointerId] = engine::Ref<engine::ui::RectTransform>(
      canvas->GetSceneObject()->GetComponent<engine::ui::RectTransform>());

  // A dragged object without a DragItem counts as none: the image still follows the pointer but
  // takes over no content.
  SceneObject* dragged =
      data.dragObject && data.dragObject->GetComponent<DragItem>() ? data.dragObject : nullptr;
  if (dragged) {
    DragItem* from = dragged->GetComponent<DragItem>();
    if (DragItem* to = image->GetComponent<DragItem>()) to->_userData = from->_userData;
    _handler->CopyProperty(dragged, image);
    // If the dragged object is itself a container, the drag begins over it, so a release before
    // any DraggingIn or DraggingOut counts as a release over itself.
    _hoverItem = engine::Ref<DropContainer>(dragged->GetComponent<DropContainer>());
  }
  PlaceDragImage(data);
}

void DragRoot::Dragging(PointerEventData& data) {
  PlaceDragImage(data);
}

void DragRoot::PlaceDragImage(const PointerEventData& data) {
  const auto icon = _draggingIcons.find(data.pointerId);
  const auto plane = _draggingPlanes.find(data.pointerId);
  if (icon == _draggingIcons.end() || plane == _draggingPlanes.end()) return;
  SceneObject* image = icon->second.Get();
  const engine::ui::RectTransform* area = plane->second.Get();
  if (!image || !area) return;
  const std::optional<engine::Vector3> point =
      area->ScreenPointToWorldPoint(data.position, data.pressEventCamera);
  if (point) image->GetTransform()->SetPosition(*point);
}

void DragRoot::EndDrag(PointerEventData& data) {
  if (SceneObject* image = _dragTopObject.Get()) image->SetActive(false);
  _draggingIcons.erase(data.pointerId);
  _draggingPlanes.erase(data.pointerId);
  // Must come before _hoverItem is reset, because it reads that reference to recognise a release
  // over the item itself.
  HandleDragEnd(data.dragObject);
  _hoverItem = engine::Ref<DropContainer>();
}

void DragRoot::DraggingDrop(PointerEventData& data, SceneObject* dropObject) {
  if (!data.dragObject) return;
  PutItemIntoTarget(data.dragObject, dropObject);
  // After slots 5 and 8 are swapped, the dragged slot holds 8. Without this stamp HandleDragEnd
  // could take that for content released elsewhere, give 8 back to its source and empty the slot.
  _dropFrame = engine::Time::FrameCount();
}

void DragRoot::DraggingIn(PointerEventData& /*data*/, SceneObject* /*dropObject*/,
                          DropContainer* container) {
  _hoverItem = engine::Ref<DropContainer>(container);
}

void DragRoot::DraggingOut(PointerEventData& /*data*/, SceneObject* /*dropObject*/) {
  _hoverItem = engine::Ref<DropContainer>();
}

void DragRoot::PutItemIntoTarget(SceneObject* dragged, SceneObject* target) {
  if (!_handler || !target) return;
  DragItem* src = dragged ? dragged->GetComponent<DragItem>() : nullptr;
  DragItem* dst = target->GetComponent<DragItem>();
  // A slot emptied earlier was switched off; it has to take drag events again now that content
  // arrives.
  if (dst) dst->SetEnabled(true);
  // A source dropped on a filled slot: the displaced content goes back to its source.
  if (src && src->_useHoldMode && dst && !dst->_useHoldMode && dst->_userData != -1) {
    // Source 7 dropped on a slot holding 3: source 3 is switched on and unlocked here, then the
    // slot becomes 7 and source 7 is locked below. The lookup must run before dst->_userData is
    // overwritten, or the 3 would be lost.
    if (DragItem* displaced = FindHoldItem(dst->_userData)) {
      displaced->SetEnabled(true);
      _handler->UnlockProperty(displaced->GetSceneObject());
    }
  }
  if (!src) return;
  if (!src->_useHoldMode) {
    if (dst) std::swap(src->_userData, dst->_userData);
    _handler->SwapProperty(dragged, target);
    // Tested after the swap: slot 5 dropped on an empty slot leaves -1 here, so this item goes off
    // when the drag ends; dropped on slot 8 it holds 8 and stays draggable.
    if (src->_userData == -1) src->PulseDiable();
  } else {
    if (dst) dst->_userData = src->_userData;
    // Copy before lock, or the target would take over the brackets that the default handler puts
    // on the source.
    _handler->CopyProperty(dragged, target);
    _handler->LockProperty(dragged);
    // Put off until the drag ends, because a switched-off item would not receive the end event
    // that hides the image.
    src->PulseDiable();
  }
}

void DragRoot::HandleDragEnd(SceneObject* dragged) {
  if (_dropFrame == engine::Time::FrameCount() || !dragged || !_handler) return;
  DragItem* item = dragged->GetComponent<DragItem>();
  if (!item || item->_useHoldMode || item->_userData == -1) return;
  if (const DropContainer* hover = _hoverItem.Get()) {
    const DragItem* under = hover->GetSceneObject()->GetComponent<DragItem>();
    if (under && under->_userData == item->_userData) return;  // released over itself
  }
  // Dragged out and released elsewhere: the content goes back to its source.
  if (DragItem* source = FindHoldItem(item->_userData)) {
    source->SetEnabled(true);
    _handler->UnlockProperty(source->GetSceneObject());
  }
  item->SetEnabled(false);
  item->_userData = -1;
  _handler->EmptyProperty(dragged);
}

std::string DragRoot::GetHierarchy(const SceneObject* object) {
  if (!object) return "";
  std::string path = object->GetName();
  for (const engine::Transform* up = object->GetTransform()->GetParent(); up;
       up = up->GetParent()) {
    // Names are put in front on the way up, so Item under Panel under Root gives Root\Panel\Item.
    path = up->GetSceneObject()->GetName() + "\\" + path;
  }
  return path;
}

}  // namespace orvessa
