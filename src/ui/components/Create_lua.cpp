#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Create.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterCreate(lua::LuaState& state) {
  lua::ClassBinder<Create> binder(state, "Create");
  BindField(binder, "gameObj", &Create::gameObj);
  binder.Static("New", lua::ComponentConstructor<Create>())
      .StaticField("Instance", [] { return Create::Instance(); })
      .Method("SetPose", &Create::SetPose);
}

}  // namespace orvessa
