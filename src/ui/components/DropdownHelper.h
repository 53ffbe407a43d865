#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Dropdown.h"

namespace orvessa {

// A dropdown that hides its direct child "Mark" while its list is open: each item made hides
// it first, each item destroyed shows it first.
class DropdownHelper : public engine::ui::Dropdown {
  ENGINE_COMPONENT(DropdownHelper)

 public:
  engine::Ref<engine::SceneObject> mark;

 protected:
  void OnWake() override;
  engine::SceneObject* CreateItem(engine::SceneObject* itemTemplate) override;
  void DestroyItem(engine::SceneObject* item) override;
};

}  // namespace orvessa
