#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIFollowObject(lua::LuaState& state) {
  lua::ClassBinder<UIFollowObject> binder(state, "UIFollowObject");
  BindField(binder, "target", &UIFollowObject::target);
  BindField(binder, "targetPoint", &UIFollowObject::targetPoint);
  BindField(binder, "pulse", &UIFollowObject::pulse);
  binder.Static("New", lua::ComponentConstructor<UIFollowObject>())
      .Property("Offset", &UIFollowObject::Offset, &UIFollowObject::SetOffset)
      .Property("IsVisibled", &UIFollowObject::IsVisibled)
      .Method("PulseUpdate", &UIFollowObject::PulseUpdate);
}

}  // namespace orvessa
