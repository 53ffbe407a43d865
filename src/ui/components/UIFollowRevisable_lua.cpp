#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIFollowRevisable.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIFollowRevisable(lua::LuaState& state) {
  lua::ClassBinder<UIFollowRevisable> binder(state, "UIFollowRevisable");
  BindField(binder, "_visableView", &UIFollowRevisable::_visableView);
  BindField(binder, "_visableState", &UIFollowRevisable::_visableState);
  binder.Static("New", lua::ComponentConstructor<UIFollowRevisable>())
      .Method("SetStateActive", &UIFollowRevisable::SetStateActive);
}

}  // namespace orvessa
