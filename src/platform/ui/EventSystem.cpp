#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

namespace {

// The enabled event systems, in the order they were enabled; the first is current.
std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> systems;
  return systems;
}

constexpr int kMousePointer = -1;

// Depth-first order of the graphics below `object`, parents before children, siblings in
// order: later entries are drawn over earlier ones.
void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& out) {
  if (!object.ActiveSelf()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) out.push_back(graphic);
  const Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    CollectGraphics(*transform->GetChild(i)->GetSceneObject(), out);
  }
}

template <class F>
void Deliver(Component* target, F&& call) {
  if (auto* handler = dynamic_cast<PointerHandler*>(target)) call(*handler);
}

}  // namespace

const TypeInfo& PointerInputModule::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("PointerInputModule", &Behaviour::StaticType(),
                  [] { return std::make_unique<PointerInputModule>(); });
    info.AddField(MakeField("forceModuleActive", &PointerInputModule::forceModuleActive_));
    return info;
  }();
  return type;
}

bool PointerInputModule::ShouldActivateModule() const {
  return IsActiveAndEnabled() &&
         (forceModuleActive_ || Input::MousePresent() || Input::TouchCount() > 0);
}

const TypeInfo& EventSystem::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("EventSystem", &Behaviour::StaticType(),
                  [] { return std::make_unique<EventSystem>(); });
    return info;
  }();
  return type;
}

EventSystem* EventSystem::Current() {
  const auto& systems = Enabled();
  return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
  auto& systems = Enabled();
  if (const EventSystem* current = Current(); current && current != this) {
    Debug::LogWarning("EventSystem: '" + GetName() + "' is ignored while '" + current->GetName() +
                      "' is the current event system");
  }
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
  // Pointers held when it was switched off are forgotten (never while it processes them: a
  // handler may switch it off).
  pointers_.clear();
}

void EventSystem::OnDisable() {
  auto& systems = Enabled();
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::OnDestroy() {
  // A system destroyed without being switched off first must not stay current.
  OnDisable();
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  selected_ = selected;
}

namespace {

// Whether every enabled ray-cast filter on the graphic's object and on its parents lets the
// point hit the graphic.
bool FiltersLetThrough(const Graphic& graphic, const Vector2& screenPoint) {
  const Canvas* canvas = graphic.GetCanvas();
  Camera* camera = canvas ? canvas->GetEventCamera() : nullptr;
  for (const Transform* node = graphic.GetTransform(); node; node = node->GetParent()) {
    const SceneObject* object = node->GetSceneObject();
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component* component = object->ComponentAt(i);
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
      if (filter && component->IsEnabledSelf() &&
          !filter->IsRaycastLocationValid(screenPoint, camera)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) {
  struct Hit {
    Graphic* graphic;
    int sortOrder;
    size_t rootIndex;
    size_t treeIndex;
  };
  std::vector<Hit> hits;
  size_t rootIndex = 0;
  for (Canvas* canvas : Canvas::AllCanvases()) {
    if (!canvas->IsRootCanvas() || !canvas->IsActiveAndEnabled()) continue;
    std::vector<Graphic*> graphics;
    CollectGraphics(*canvas->GetSceneObject(), graphics);
    for (size_t i = 0; i < graphics.size(); ++i) {
      Graphic* graphic = graphics[i];
      if (!graphic->CanBeHit() || !graphic->ContainsScreenPoint(screenPoint) ||
          !FiltersLetThrough(*graphic, screenPoint)) {
        continue;
      }
      const Canvas* own = graphic->GetCanvas();
      hits.push_back({graphic, own ? own->GetSortingOrder() : 0, rootIndex, i});
    }
    ++rootIndex;
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::tie(a.sortOrder, a.rootIndex, a.treeIndex) >
           std::tie(b.sortOrder, b.rootIndex, b.treeIndex);
  });
  std::vector<Graphic*> result;
  result.reserve(hits.size());
  for (const Hit& hit : hits) result.push_back(hit.graphic);
  return result;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  if (found != pointers_.end()) return found->second.data.currentObject != nullptr;
  if (pointerId == kMousePointer) {
    return !RaycastAll(Vector2(Input::MousePosition())).empty();
  }
  return false;
}

Component* EventSystem::FindHandler(SceneObject* object, unsigned flag) {
  if (!object) return nullptr;
  for (const Transform* node = object->GetTransform(); node; node = node->GetParent()) {
    for (Component* component : node->GetSceneObject()->Components()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component);
      if (handler && (handler->HandledPointerEvents() & flag) != 0 &&
          component->IsActiveAndEnabled()) {
        return component;
      }
    }
  }
  return nullptr;
}

SceneObject* EventSystem::HitAt(const Vector2& position, Camera** camera) {
  const std::vector<Graphic*> hits = RaycastAll(position);
  if (hits.empty()) {
    *camera = nullptr;
    return nullptr;
  }
  const Canvas* canvas = hits.front()->GetCanvas();
  *camera = canvas ? canvas->GetEventCamera() : nullptr;
  return hits.front()->GetSceneObject();
}

void EventSystem::OnTick() {
  if (!IsCurrent()) return;
  const PointerInputModule* module =
      GetSceneObject() ? GetSceneObject()->GetComponent<PointerInputModule>() : nullptr;
  if (!module || !module->ShouldActivateModule()) return;
  Process();
}

void EventSystem::Process() {
  for (auto& [id, pointer] : pointers_) pointer.released = true;
  const int touches = Input::TouchCount();
  if (touches > 0) {
    for (int i = 0; i < touches; ++i) {
      const auto touch = Input::GetTouch(i);
      if (!touch) continue;
      switch (touch->phase) {
        case TouchPhase::Began:
          Press(touch->fingerId, touch->position);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          Move(touch->fingerId, touch->position);
          break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
          Release(touch->fingerId, touch->position);
          break;
      }
    }
  } else {
    const Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
      Press(kMousePointer, mouse);
    } else if (Input::GetMouseButtonUp(0)) {
      Release(kMousePointer, mouse);
    } else if (Input::GetMouseButton(0)) {
      Move(kMousePointer, mouse);
    }
  }
  // A pointer the input no longer reports (its finger vanished) is released where it was.
  std::vector<int> lost;
  for (auto& [id, pointer] : pointers_) {
    if (pointer.released) lost.push_back(id);
  }
  for (const int id : lost) {
    const auto found = pointers_.find(id);
    if (found != pointers_.end()) Release(id, found->second.data.position);
  }
  if (Input::GetButtonDown("Submit")) {
    if (Component* handler = FindHandler(selected_.Get(), kSubmit)) {
      Deliver(handler, [](PointerHandler& h) { h.OnSubmit(); });
    }
  }
}

void EventSystem::Press(int id, const Vector2& position) {
  if (pointers_.count(id) != 0) Release(id, pointers_[id].data.position);
  Pointer& pointer = pointers_[id];
  pointer.data.pointerId = id;
  pointer.data.position = position;
  pointer.data.pressPosition = position;
  pointer.data.delta = Vector2::Zero();
  pointer.hitObject = HitAt(position, &pointer.data.pressEventCamera);
  pointer.data.currentObject = pointer.hitObject;
  Hover(pointer, pointer.hitObject);
  Component* press = FindHandler(pointer.hitObject, kPointerDown);
  if (!press) press = FindHandler(pointer.hitObject, kPointerClick);
  pointer.press = press;
  pointer.data.pressObject = press ? press->GetSceneObject() : nullptr;
  SceneObject* selectable =
      press && dynamic_cast<Selectable*>(press) ? press->GetSceneObject() : nullptr;
  SetSelectedGameObject(selectable);
  if (press && (dynamic_cast<PointerHandler*>(press)->HandledPointerEvents() & kPointerDown)) {
    Deliver(press, [&](PointerHandler& h) { h.OnPointerDown(pointer.data); });
  }
}

void EventSystem::Track(Pointer& pointer, const Vector2& position) {
  pointer.data.delta = {position.x - pointer.data.position.x, position.y - pointer.data.position.y};
  pointer.data.position = position;
  Camera* camera = nullptr;
  pointer.data.currentObject = HitAt(position, &camera);
  Hover(pointer, pointer.data.currentObject);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* now) {
  SceneObject* before = pointer.over.Get();
  if (before == now) return;
  pointer.over = now;
  // The objects of a chain from `from` up to, not including, the first one `other` lies below.
  const auto deliver = [&pointer](SceneObject* from, const SceneObject* other, unsigned flag) {
    const Transform* stop = nullptr;
    if (other) {
      for (const Transform* node = other->GetTransform(); node; node = node->GetParent()) {
        if (from && from->GetTransform()->IsChildOf(node)) {
          stop = node;
          break;
        }
      }
    }
    std::vector<Ref<Component>> handlers;
    for (const Transform* node = from ? from->GetTransform() : nullptr; node && node != stop;
         node = node->GetParent()) {
      for (Component* component : node->GetSceneObject()->Components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component);
        if (handler && (handler->HandledPointerEvents() & flag) != 0 &&
            component->IsActiveAndEnabled()) {
          handlers.emplace_back(component);
        }
      }
    }
    // A handler may destroy objects of the chain: each is asked only while it lives.
    for (const Ref<Component>& handler : handlers) {
      if (Component* component = handler.Get()) {
        Deliver(component, [&](PointerHandler& h) {
          if (flag == kPointerExit) {
            h.OnPointerExit(pointer.data);
          } else {
            h.OnPointerEnter(pointer.data);
          }
        });
      }
    }
  };
  deliver(before, now, kPointerExit);
  deliver(now, before, kPointerEnter);
}

void EventSystem::Move(int id, const Vector2& position) {
  const auto found = pointers_.find(id);
  if (found == pointers_.end()) {
    Press(id, position);
    return;
  }
  Pointer& pointer = found->second;
  pointer.released = false;
  Track(pointer, position);
  if (Component* press = pointer.press.Get()) {
    Deliver(press, [&](PointerHandler& h) { h.OnPointerHeld(pointer.data); });
  }
  if (!pointer.data.dragging) {
    if (Vector2::Distance(position, pointer.data.pressPosition) < DragThreshold) return;
    Component* drag = FindHandler(pointer.hitObject, kBeginDrag | kDrag);
    if (!drag) return;
    pointer.drag = drag;
    pointer.data.dragObject = drag->GetSceneObject();
    pointer.data.dragging = true;
    if (Component* press = pointer.press.Get(); press && press != drag) {
      Deliver(press, [&](PointerHandler& h) { h.OnPointerUp(pointer.data); });
      pointer.press = nullptr;
      pointer.data.pressObject = nullptr;
    }
    Deliver(drag, [&](PointerHandler& h) { h.OnBeginDrag(pointer.data); });
  }
  if (Component* drag = pointer.drag.Get()) {
    Deliver(drag, [&](PointerHandler& h) { h.OnDrag(pointer.data); });
  }
}

void EventSystem::Release(int id, const Vector2& position) {
  const auto found = pointers_.find(id);
  if (found == pointers_.end()) return;
  Pointer pointer = found->second;
  pointers_.erase(found);
  Track(pointer, position);
  if (Component* press = pointer.press.Get()) {
    Deliver(press, [&](PointerHandler& h) { h.OnPointerUp(pointer.data); });
    if (FindHandler(pointer.data.currentObject, kPointerClick) == press) {
      Deliver(press, [&](PointerHandler& h) { h.OnPointerClick(pointer.data); });
    }
  }
  if (Component* drag = pointer.drag.Get(); drag && pointer.data.dragging) {
    Deliver(drag, [&](PointerHandler& h) { h.OnEndDrag(pointer.data); });
  }
  Hover(pointer, nullptr);
}

}  // namespace engine::ui
