#include "ui/components/UITouchPass.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace orvessa {

using engine::ui::EventSystem;
using engine::ui::PointerEventData;

const engine::TypeInfo& UITouchPass::StaticType() {
  static const engine::TypeInfo type("UITouchPass", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UITouchPass>(); });
  return type;
}

unsigned UITouchPass::HandledPointerEvents() const {
  using namespace engine::ui;
  return kPointerClick | kPointerDown | kPointerUp | kPointerEnter | kSelect | kDeselect | kSubmit |
         kMove | kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag | kScroll;
}

engine::SceneObject* UITouchPass::Pass(PointerEventData& data, unsigned flag) {
  const engine::SceneObject* receiver = data.currentObject ? data.currentObject : data.dragObject;
  EventSystem::RaycastAll(data.position, result_);
  // The walk ends at the first handler, before anything it does can matter to the list.
  for (size_t i = 0; i < result_.size(); ++i) {
    engine::ui::Graphic* graphic = result_[i];
    engine::SceneObject* hit = graphic ? graphic->GetSceneObject() : nullptr;
    if (!hit || hit == receiver) continue;
    engine::Component* handler = EventSystem::FindHandler(hit, flag);
    if (handler) {
      engine::SceneObject* owner = handler->GetSceneObject();
      if (owner->GetComponent<UITouchPass>()) return nullptr;
      // Every handler of the kind on that object hears it, as from the event system. A handler
      // may destroy its object: the answer is then none.
      const engine::Ref<engine::SceneObject> taker(owner);
      EventSystem::Execute(owner, flag, data);
      return taker.Get();
    }
    if (graphic->GetRaycastTarget()) return nullptr;
  }
  return nullptr;
}

void UITouchPass::SendToCache(PointerEventData& data, unsigned flag) {
  // The handlers on the cached object itself: the object took the drag, not its parents.
  EventSystem::Execute(CacheSceneObject.Get(), flag, data);
}

void UITouchPass::OnPointerClick(PointerEventData& data) {
  Pass(data, engine::ui::kPointerClick);
}

void UITouchPass::OnPointerDown(PointerEventData& data) {
  if (engine::Input::GetButtonDown("Submit")) {
    EventSystem::Execute(data.currentObject, engine::ui::kSubmit, data);
  }
  Pass(data, engine::ui::kPointerDown);
}

void UITouchPass::OnPointerUp(PointerEventData& data) {
  Pass(data, engine::ui::kPointerUp);
}

void UITouchPass::OnPointerEnter(PointerEventData& data) {
  Pass(data, engine::ui::kPointerEnter);
}

void UITouchPass::OnInitializePotentialDrag(PointerEventData& data) {
  CacheSceneObject = Pass(data, engine::ui::kInitializePotentialDrag);
}

void UITouchPass::OnBeginDrag(PointerEventData& data) {
  Pass(data, engine::ui::kBeginDrag);
}

void UITouchPass::OnDrag(PointerEventData& data) {
  SendToCache(data, engine::ui::kDrag);
}

void UITouchPass::OnScroll(PointerEventData& data) {
  SendToCache(data, engine::ui::kScroll);
}

void UITouchPass::OnEndDrag(PointerEventData& data) {
  SendToCache(data, engine::ui::kEndDrag);
  CacheSceneObject = nullptr;
}

}  // namespace orvessa
