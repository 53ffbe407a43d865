/*
 * Makes UIImageAgent available to Lua scripts as a class with a constructor, `New`, and its
 * `image` reference bound as a field.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIImageAgent.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImageAgent(lua::LuaState& state) {
  lua::ClassBinder<UIImageAgent> binder(state, "UIImageAgent");
  BindField(binder, "image", &UIImageAgent::image);
  binder.Static("New", lua::ComponentConstructor<UIImageAgent>());
}

}  // namespace orvessa
