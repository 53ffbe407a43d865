/*
 * Makes the pop-up spawner usable from Lua under the name "Create": its object references become
 * fields, New constructs the component, and SetPose is bound directly. Instance is a static field
 * with a getter and a setter, so a script assignment replaces the shared instance through
 * SetInstance.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Create.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterCreate(lua::LuaState& state) {
  lua::ClassBinder<Create> binder(state, "Create");
  BindField(binder, "gameObj", &Create::gameObj);
  BindField(binder, "rectTransform", &Create::rectTransform);
  BindField(binder, "InfoObj", &Create::InfoObj);
  BindField(binder, "CritObj", &Create::CritObj);
  binder.Static("New", lua::ComponentConstructor<Create>())
      .StaticField(
          "Instance", [] { return Create::Instance(); },
          [](Create* instance) { Create::SetInstance(instance); })
      .Method("SetPose", &Create::SetPose);
}

}  // namespace orvessa
