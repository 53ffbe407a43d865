#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <array>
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
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* graphic = dynamic_cast<Graphic*>(object.ComponentAt(i))) out.push_back(graphic);
  }
  const Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    CollectGraphics(*transform->GetChild(i)->GetSceneObject(), out);
  }
}

template <class F>
void Deliver(Component* target, F&& call) {
  if (auto* handler = dynamic_cast<PointerHandler*>(target)) call(*handler);
}

// Whether the component is an active and enabled handler of the event flag.
PointerHandler* HandlerOf(Component* component, unsigned flag) {
  auto* handler = dynamic_cast<PointerHandler*>(component);
  if (!handler || (handler->HandledPointerEvents() & flag) == 0 ||
      !component->IsActiveAndEnabled()) {
    return nullptr;
  }
  return handler;
}

// One hit of a ray cast, with what orders it.
struct RaycastHit {
  Graphic* graphic;
  int sortOrder;
  size_t rootIndex;
  size_t treeIndex;
};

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
  SceneObject* before = selected_.Get();
  if (before == selected) return;
  selected_ = selected;
  // A handler may change the selection again or destroy the object: the objects are held by
  // reference and each is asked only while it lives.
  const Ref<SceneObject> left(before);
  const Ref<SceneObject> came(selected);
  PointerEventData none;
  if (SceneObject* object = left.Get()) Execute(object, kDeselect, none);
  if (SceneObject* object = came.Get()) Execute(object, kSelect, none);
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
  std::vector<Graphic*> result;
  RaycastAll(screenPoint, result);
  return result;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<Graphic*>& results) {
  // Scratch lists kept between casts (main thread only): a handler's cast inside another
  // event is finished before the outer one reads them, as each cast copies out at its end.
  static std::vector<RaycastHit> hits;
  static std::vector<Graphic*> graphics;
  static std::vector<Canvas*> canvases;
  hits.clear();
  results.clear();
  Canvas::AllCanvases(canvases);
  size_t rootIndex = 0;
  for (Canvas* canvas : canvases) {
    if (!canvas->IsRootCanvas() || !canvas->IsActiveAndEnabled()) continue;
    graphics.clear();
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
  // The keys are distinct, so a plain sort gives the stable order (and needs no buffer).
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return std::tie(a.sortOrder, a.rootIndex, a.treeIndex) >
           std::tie(b.sortOrder, b.rootIndex, b.treeIndex);
  });
  results.reserve(hits.size());
  for (const RaycastHit& hit : hits) results.push_back(hit.graphic);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  if (found != pointers_.end()) return found->second.data.currentObject != nullptr;
  static std::vector<Graphic*> hits;
  if (pointerId == kMousePointer) {
    RaycastAll(Vector2(Input::MousePosition()), hits);
    return !hits.empty();
  }
  // A finger of this frame that the system has not followed yet (it went down this frame and
  // the system has not run): what lies under it now.
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const auto touch = Input::GetTouch(i);
    if (touch && touch->fingerId == pointerId) {
      RaycastAll(touch->position, hits);
      return !hits.empty();
    }
  }
  return false;
}

Component* EventSystem::FindHandler(SceneObject* object, unsigned flag) {
  if (!object) return nullptr;
  for (const Transform* node = object->GetTransform(); node; node = node->GetParent()) {
    const SceneObject* owner = node->GetSceneObject();
    for (size_t i = 0; i < owner->ComponentCount(); ++i) {
      Component* component = owner->ComponentAt(i);
      if (HandlerOf(component, flag)) return component;
    }
  }
  return nullptr;
}

SceneObject* EventSystem::ExecuteHierarchy(SceneObject* object, unsigned flag,
                                           PointerEventData& data) {
  Component* component = FindHandler(object, flag);
  if (!component) return nullptr;
  // A handler may destroy its own object: then none took it, as far as the caller can use.
  const Ref<SceneObject> taker(component->GetSceneObject());
  Execute(taker.Get(), flag, data);
  return taker.Get();
}

bool EventSystem::Execute(SceneObject* object, unsigned flag, PointerEventData& data) {
  if (!object) return false;
  // The handlers are taken first and each is asked only while it lives: one may destroy
  // another, or the object. A few fit in place; more spill into a list.
  constexpr size_t kInPlace = 8;
  std::array<Ref<Component>, kInPlace> inPlace;
  std::vector<Ref<Component>> spilled;
  size_t count = 0;
  for (size_t i = 0; i < object->ComponentCount(); ++i) {
    Component* component = object->ComponentAt(i);
    if (!HandlerOf(component, flag)) continue;
    if (count < kInPlace) {
      inPlace[count] = component;
    } else {
      spilled.emplace_back(component);
    }
    ++count;
  }
  const auto ask = [&](const Ref<Component>& handler) {
    if (Component* component = handler.Get()) {
      ExecuteEvent(*dynamic_cast<PointerHandler*>(component), flag, data);
    }
  };
  for (size_t i = 0; i < count && i < kInPlace; ++i) ask(inPlace[i]);
  for (const Ref<Component>& handler : spilled) ask(handler);
  return count > 0;
}

SceneObject* EventSystem::HitAt(const Vector2& position, Camera** camera) {
  static std::vector<Graphic*> hits;
  RaycastAll(position, hits);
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
  if (touches == 0) {
    const Vector2 wheel = Input::MouseScrollDelta();
    if (wheel.x != 0.0F || wheel.y != 0.0F) Scroll(wheel);
  }
  if (Input::GetButtonDown("Submit")) {
    if (Component* handler = FindHandler(selected_.Get(), kSubmit)) {
      Deliver(handler, [](PointerHandler& h) { h.OnSubmit(); });
    }
  }
  MoveSelection();
}

void EventSystem::Scroll(const Vector2& delta) {
  PointerEventData data;
  const auto held = pointers_.find(kMousePointer);
  if (held != pointers_.end()) data = held->second.data;
  data.pointerId = kMousePointer;
  data.position = Vector2(Input::MousePosition());
  Camera* camera = nullptr;
  data.currentObject = HitAt(data.position, &camera);
  data.scrollDelta = delta;
  ExecuteHierarchy(data.currentObject, kScroll, data);
}

void EventSystem::MoveSelection() {
  struct Arrow {
    KeyCode key;
    MoveDirection direction;
    Vector2 vector;
  };
  static constexpr Arrow kArrows[] = {
      {KeyCode::LeftArrow, MoveDirection::Left, {-1.0F, 0.0F}},
      {KeyCode::UpArrow, MoveDirection::Up, {0.0F, 1.0F}},
      {KeyCode::RightArrow, MoveDirection::Right, {1.0F, 0.0F}},
      {KeyCode::DownArrow, MoveDirection::Down, {0.0F, -1.0F}},
  };
  for (const Arrow& arrow : kArrows) {
    if (!Input::GetKeyDown(arrow.key)) continue;
    Component* handler = FindHandler(selected_.Get(), kMove);
    if (!handler) return;
    AxisEventData data{arrow.vector, arrow.direction};
    Deliver(handler, [&](PointerHandler& h) { h.OnMove(data); });
    return;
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
  SceneObject* pressed = pointer.data.pressObject;
  SetSelectedGameObject(pressed && pressed->GetComponent<Selectable>() ? pressed : nullptr);
  // Every pointer-down handler on the pressed object hears it (a button and a long press on
  // one object both).
  if (pressed) Execute(pressed, kPointerDown, pointer.data);
  // A pointer-down handler may end the press (a release of its own, or the system switched
  // off): the pointer is looked up again.
  const auto still = pointers_.find(id);
  if (still == pointers_.end()) return;
  if (Component* drag = FindHandler(still->second.hitObject, kBeginDrag | kDrag)) {
    Execute(drag->GetSceneObject(), kInitializePotentialDrag, still->second.data);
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
    if (Component* press = pointer.press.Get();
        press && press->GetSceneObject() != drag->GetSceneObject()) {
      SceneObject* released = press->GetSceneObject();
      pointer.press = nullptr;
      pointer.data.pressObject = nullptr;
      Execute(released, kPointerUp, pointer.data);
    }
    Execute(drag->GetSceneObject(), kBeginDrag, pointer.data);
  }
  if (Component* drag = pointer.drag.Get()) Execute(drag->GetSceneObject(), kDrag, pointer.data);
}

void EventSystem::Release(int id, const Vector2& position) {
  const auto found = pointers_.find(id);
  if (found == pointers_.end()) return;
  Pointer pointer = found->second;
  pointers_.erase(found);
  Track(pointer, position);
  if (Component* press = pointer.press.Get()) {
    const Ref<SceneObject> pressed(press->GetSceneObject());
    Execute(pressed.Get(), kPointerUp, pointer.data);
    const Component* click = FindHandler(pointer.data.currentObject, kPointerClick);
    if (pressed && click && click->GetSceneObject() == pressed.Get()) {
      Execute(pressed.Get(), kPointerClick, pointer.data);
    }
  }
  if (pointer.data.dragging) {
    ExecuteHierarchy(pointer.data.currentObject, kDrop, pointer.data);
  }
  if (Component* drag = pointer.drag.Get(); drag && pointer.data.dragging) {
    Execute(drag->GetSceneObject(), kEndDrag, pointer.data);
  }
  Hover(pointer, nullptr);
}

}  // namespace engine::ui
