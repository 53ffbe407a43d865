/*
 * Hooks into the base dropdown's item creation and removal to switch a marker child off and on.
 */
#include "ui/components/DropdownHelper.h"

#include <memory>

#include "platform/engine/core/Transform.h"

namespace orvessa {

const engine::TypeInfo& DropdownHelper::StaticType() {
  static const engine::TypeInfo type("DropdownHelper", &engine::ui::Dropdown::StaticType(),
                                     [] { return std::make_unique<DropdownHelper>(); });
  return type;
}

void DropdownHelper::OnWake() {
  Dropdown::OnWake();
  // Replaces any value `mark` had before waking. With no such child it becomes null, and the item
  // hooks then just call the base.
  engine::Transform* child = GetTransform()->Find("Mark");
  mark = child ? child->GetSceneObject() : nullptr;
}

engine::SceneObject* DropdownHelper::CreateItem(engine::SceneObject* itemTemplate) {
  if (mark) mark->SetActive(false);
  return Dropdown::CreateItem(itemTemplate);
}

void DropdownHelper::DestroyItem(engine::SceneObject* item) {
  if (mark) mark->SetActive(true);
  Dropdown::DestroyItem(item);
}

}  // namespace orvessa
