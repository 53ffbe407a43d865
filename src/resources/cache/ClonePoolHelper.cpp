/*
 * Reuses clones through one stack for each name: CloneElement pops the stack of the template's
 * name or instantiates the template, and RetrunElement pushes an object onto the stack of its own
 * name and parks it under cacheRoot. The name is the only link between the two, so an object
 * renamed in use goes to another stack, and templates with equal names share their clones.
 */
#include "resources/cache/ClonePoolHelper.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"

namespace orvessa {

const engine::TypeInfo& ClonePoolHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ClonePoolHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ClonePoolHelper>(); });
    info.AddField(engine::MakeField("cacheRoot", &ClonePoolHelper::cacheRoot));
    return info;
  }();
  return type;
}

engine::SceneObject* ClonePoolHelper::CloneElement(engine::SceneObject* prefab,
                                                   engine::Transform* parent) {
  if (!prefab) {
    engine::Debug::LogError("ClonePoolHelper.CloneElement: no template given");
    return nullptr;
  }
  auto& stack = cache_[prefab->GetName()];
  // Clones destroyed while they waited are dropped, never handed out.
  while (!stack.empty()) {
    // Popped before the test, so a dead entry leaves the stack too: with A below a destroyed B, B
    // is dropped and A is handed out.
    engine::Ref<engine::SceneObject> top = std::move(stack.back());
    stack.pop_back();
    if (!top || top->IsDestroyPending()) continue;
    top->GetTransform()->SetParent(parent, false);
    return top.Get();
  }
  engine::SceneObject* clone = engine::Instantiate(prefab);
  if (!clone) return nullptr;  // the copy logged why
  clone->GetTransform()->SetParent(parent, false);
  // RetrunElement files by the object's name, so the clone must carry the template's exact name to
  // be found again.
  clone->SetName(prefab->GetName());
  return clone;
}

void ClonePoolHelper::RetrunElement(engine::SceneObject* obj) {
  if (!cacheRoot) {
    engine::Debug::LogWarning("Not found cache root transform!\n" + GetName());
    return;
  }
  if (!obj) {
    engine::Debug::LogError("ClonePoolHelper.RetrunElement: no object given");
    return;
  }
  cache_[obj->GetName()].emplace_back(obj);
  obj->GetTransform()->SetParent(cacheRoot.Get(), false);
}

}  // namespace orvessa
